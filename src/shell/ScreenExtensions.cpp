// Narrow-screen, safe-area, orientation and rotation-lock helpers.
#include "shell/ScreenExtensions.h"

#include <algorithm>
#include <cmath>

#include "core/BehaviourExtensions.h"
#include "services/NativeUtils.h"
#include "shell/GameScreen.h"

namespace popshop {

using engine::DeviceOrientation;

bool ScreenExtensions::IsNarrowScreen(int width, int height) {
    const int shorter = std::min(width, height);
    if (shorter <= 0) return false;
    return static_cast<float>(std::max(width, height)) / static_cast<float>(shorter) > NarrowRatio;
}
bool ScreenExtensions::IsNarrowScreen() { return IsNarrowScreen(GameScreen::width(), GameScreen::height()); }

bool ScreenExtensions::HasSafeArea(int width, int height, engine::Rect safe) {
    if (height > width) return height != static_cast<int>(std::trunc(safe.height));
    return width != static_cast<int>(std::trunc(safe.width));
}
bool ScreenExtensions::HasSafeArea() { return HasSafeArea(GameScreen::width(), GameScreen::height(), GetSafeArea()); }

engine::Rect ScreenExtensions::GetSafeArea() { return GameScreen::safeArea(); }

int ScreenExtensions::GetSafeAreaTop(int height, engine::Rect safe) {
    if (safe.height <= 0.f) return 0;
    return static_cast<int>((static_cast<float>(height) - safe.height - safe.y) / safe.height * SafeAreaReferenceHeight);
}
int ScreenExtensions::GetSafeAreaTop() { return GetSafeAreaTop(GameScreen::height(), GetSafeArea()); }

int ScreenExtensions::GetSafeAreaBottom(engine::Rect safe) {
    if (safe.height <= 0.f) return 0;
    return static_cast<int>(safe.y / safe.height * SafeAreaReferenceHeight);
}
int ScreenExtensions::GetSafeAreaBottom() { return GetSafeAreaBottom(GetSafeArea()); }

bool ScreenExtensions::IsiPhoneX(int w, int h) {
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
        default: return width < height ? SimpleDeviceOrientation::Portrait : SimpleDeviceOrientation::Landscape;
    }
}
SimpleDeviceOrientation ScreenExtensions::DeviceOrientationToSimpleDeviceOrientation(DeviceOrientation orientation) {
    return DeviceOrientationToSimpleDeviceOrientation(orientation, GameScreen::width(), GameScreen::height());
}

void ScreenExtensions::ChangeScreenRotateState(engine::Component& component, ScreenRotateState state) {
    ScreenRotation& r = GameScreen::rotation();
    const DeviceOrientation now = GameScreen::orientation();
    const bool portraitNow = now == DeviceOrientation::Portrait || now == DeviceOrientation::PortraitUpsideDown;
    const bool landscapeNow = now == DeviceOrientation::LandscapeLeft || now == DeviceOrientation::LandscapeRight;
    auto backToAutomatic = [] { GameScreen::rotation().automatic = true; };
    switch (state) {
        case ScreenRotateState::Free:
            r.autorotateToPortrait = r.autorotateToPortraitUpsideDown = true;
            r.autorotateToLandscapeLeft = r.autorotateToLandscapeRight = true;
            break;
        case ScreenRotateState::LandscapeOnly:
            r.autorotateToPortrait = r.autorotateToPortraitUpsideDown = false;
            r.autorotateToLandscapeLeft = r.autorotateToLandscapeRight = true;
            if (portraitNow) {
                r.automatic = false;
                r.fixed = DeviceOrientation::LandscapeLeft;
                BehaviourExtensions::CallWaitForOneFrame(component, backToAutomatic);
            }
            break;
        case ScreenRotateState::PortraitOnly:
            r.autorotateToPortrait = r.autorotateToPortraitUpsideDown = true;
            r.autorotateToLandscapeLeft = r.autorotateToLandscapeRight = false;
            if (landscapeNow) {
                r.automatic = false;
                r.fixed = DeviceOrientation::Portrait;
                BehaviourExtensions::CallWaitForOneFrame(component, backToAutomatic);
            }
            break;
    }
}

}  // namespace popshop
