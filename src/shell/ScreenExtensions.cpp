// Narrow-screen, safe-area, orientation and rotation-lock helpers.
#include "shell/ScreenExtensions.h"

#include <algorithm>
#include <cmath>

#include "core/BehaviourExtensions.h"
#include "services/NativeUtils.h"
#include "engine/platform/HostServices.h"
#include "engine/render/Screen.h"

namespace popshop {

using engine::DeviceOrientation;

// Derives screen shape and insets from plain sizes, with the forms without sizes passing in the
// current screen's values. Those tests only read; ChangeScreenRotateState is the one that alters
// the screen, by setting the autorotation flags and, if the device is held the wrong way, forcing
// a turn. The ratio here is longer side over shorter, so turning the device does not change the
// answer: 1125 × 2436 gives 2.165 and is narrow, 750 × 1334 gives 1.779 and is not.
bool ScreenExtensions::IsNarrowScreen(int width, int height) {
    const int shorter = std::min(width, height);
    if (shorter <= 0) return false;
    return static_cast<float>(std::max(width, height)) / static_cast<float>(shorter) > NarrowRatio;
}
bool ScreenExtensions::IsNarrowScreen() { return IsNarrowScreen(engine::Screen::width(), engine::Screen::height()); }

bool ScreenExtensions::HasSafeArea(int width, int height, engine::Rect safe) {
    // Only the longer side is compared, so insets on the shorter side go unreported. A square
    // screen takes the width branch.
    if (height > width) return height != static_cast<int>(std::trunc(safe.height));
    return width != static_cast<int>(std::trunc(safe.width));
}
bool ScreenExtensions::HasSafeArea() { return HasSafeArea(engine::Screen::width(), engine::Screen::height(), GetSafeArea()); }

engine::Rect ScreenExtensions::GetSafeArea() { return engine::Screen::safeArea(); }

int ScreenExtensions::GetSafeAreaTop(int height, engine::Rect safe) {
    if (safe.height <= 0.f) return 0;
    // What remains above the safe area, rescaled so that the safe height counts as 1136. For
    // height 2436, safe y 102 and safe height 2202, 132 pixels remain and give 68.
    return static_cast<int>((static_cast<float>(height) - safe.height - safe.y) / safe.height * SafeAreaReferenceHeight);
}
int ScreenExtensions::GetSafeAreaTop() { return GetSafeAreaTop(engine::Screen::height(), GetSafeArea()); }

int ScreenExtensions::GetSafeAreaBottom(engine::Rect safe) {
    if (safe.height <= 0.f) return 0;
    // The safe area's y is the gap below it: 102 over a safe height of 2202 gives 52, cut toward
    // zero.
    return static_cast<int>(safe.y / safe.height * SafeAreaReferenceHeight);
}
int ScreenExtensions::GetSafeAreaBottom() { return GetSafeAreaBottom(GetSafeArea()); }

bool ScreenExtensions::IsiPhoneX(int w, int h) {
    // Accepts the two sides in either order, so portrait and landscape readings match alike.
    auto is = [&](int a, int b) { return (w == a && h == b) || (w == b && h == a); };
    return is(1125, 2436) || is(828, 1792) || is(1242, 2688);
}
bool ScreenExtensions::IsiPhoneX() { return IsiPhoneX(NativeUtils::getWidth(), NativeUtils::getHeight()); }

SimpleDeviceOrientation ScreenExtensions::DeviceOrientationToSimpleDeviceOrientation(DeviceOrientation orientation,
                                                                                     int width, int height) {
    switch (orientation) {
        case DeviceOrientation::Portrait:
        case DeviceOrientation::PortraitUpsideDown: return SimpleDeviceOrientation::Portrait;
        case DeviceOrientation::LandscapeLeft:
        case DeviceOrientation::LandscapeRight: return SimpleDeviceOrientation::Landscape;
        // Any other reading has no upright direction, so the screen's shape decides; equal sides
        // count as landscape.
        default: return width < height ? SimpleDeviceOrientation::Portrait : SimpleDeviceOrientation::Landscape;
    }
}
SimpleDeviceOrientation ScreenExtensions::DeviceOrientationToSimpleDeviceOrientation(DeviceOrientation orientation) {
    return DeviceOrientationToSimpleDeviceOrientation(orientation, engine::Screen::width(), engine::Screen::height());
}

void ScreenExtensions::ChangeScreenRotateState(engine::Component& component, ScreenRotateState state) {
    using engine::Screen;
    using engine::ScreenOrientation;
    const DeviceOrientation now = engine::Host().Orientation();
    const bool portraitNow = now == DeviceOrientation::Portrait || now == DeviceOrientation::PortraitUpsideDown;
    const bool landscapeNow = now == DeviceOrientation::LandscapeLeft || now == DeviceOrientation::LandscapeRight;
    // The flags are set before any forced turn, so that autorotation finds the new limits in place
    // when it resumes.
    auto allow = [](bool portrait, bool landscape) {
        Screen::autorotateToPortrait = Screen::autorotateToPortraitUpsideDown = portrait;
        Screen::autorotateToLandscapeLeft = Screen::autorotateToLandscapeRight = landscape;
    };
    auto turnTo = [&component](ScreenOrientation orientation) {
        Screen::SetOrientation(orientation);
        // The forced orientation holds for one frame before autorotation takes over again; leaving
        // it out would keep the screen fixed. The callback captures nothing, so it does not depend
        // on this call's locals.
        BehaviourExtensions::CallWaitForOneFrame(component,
                                                 [] { Screen::SetOrientation(ScreenOrientation::AutoRotation); });
    };
    switch (state) {
        case ScreenRotateState::Free: allow(true, true); break;
        case ScreenRotateState::LandscapeOnly:
            allow(false, true);
            // Turned only when the device reads as portrait. With a reading that is neither
            // portrait nor landscape, just the permitted directions change.
            if (portraitNow) turnTo(ScreenOrientation::LandscapeLeft);
            break;
        case ScreenRotateState::PortraitOnly:
            allow(true, false);
            if (landscapeNow) turnTo(ScreenOrientation::Portrait);
            break;
    }
}

}  // namespace popshop
