// Orientation tracking, narrow-screen insets and the host orientation sync.
#include "shell/DeviceOrientationChecker.h"

#include "services/NativeUtils.h"
#include "engine/render/Screen.h"
#include "shell/ScreenExtensions.h"

namespace popshop {

using Orientation = engine::DeviceOrientation;

namespace {

// Unknown is neither portrait nor landscape, so callers must allow for both tests being false.
bool IsPortrait(Orientation o) { return o == Orientation::Portrait || o == Orientation::PortraitUpsideDown; }
bool IsLandscape(Orientation o) {
    return o == Orientation::LandscapeLeft || o == Orientation::LandscapeRight;
}

}  // namespace

// The shape of the view outranks the reported number: 1 at 1920 × 1080 still gives LandscapeLeft.
// The report mainly decides which of the two portrait or landscape sides is meant.
Orientation DeviceOrientationChecker::Resolve(int reported, int width, int height, Orientation current,
                                                    int seenWidth, int seenHeight) {
    // A square view counts as wide.
    const bool tall = width < height;
    switch (reported) {
        case 0:
        case 5:
        case 6:
            // These reports name no side, so the current one is kept while the size is unchanged:
            // LandscapeRight stays LandscapeRight on a 5. After a change to 1080 × 1920 the shape
            // decides, giving Portrait.
            if (current != Orientation::Unknown && width == seenWidth && height == seenHeight) return current;
            return tall ? Orientation::Portrait : Orientation::LandscapeLeft;
        case 1:
        case 3: return tall ? Orientation::Portrait : Orientation::LandscapeLeft;
        case 2: return tall ? Orientation::PortraitUpsideDown : Orientation::LandscapeLeft;
        case 4: return tall ? Orientation::Portrait : Orientation::LandscapeRight;
        default: return static_cast<Orientation>(reported);
    }
}

float DeviceOrientationChecker::MatchFor(const std::vector<float>& autoMatch, std::size_t i) {
    // The list may be shorter than the scalers, and a negative entry asks for the default: {0.5,
    // -1} gives 0.5 for index 0 and DefaultMatch for 1 and beyond.
    if (i >= autoMatch.size() || autoMatch[i] < 0.f) return DefaultMatch;
    return autoMatch[i];
}

std::optional<engine::Rect> DeviceOrientationChecker::NarrowViewport(Orientation orientation) {
    // Upright, the view starts at 34/812, about 0.042, and spans 734/812, about 0.904, which
    // leaves 44/812 at the other end. Sideways, 64/812 is left on both sides and 684/812, about
    // 0.842, remains.
    if (IsPortrait(orientation)) return engine::Rect(0.f, 34.f / 812.f, 1.f, (812.f - 44.f - 34.f) / 812.f);
    if (IsLandscape(orientation)) return engine::Rect(64.f / 812.f, 0.f, (812.f - 64.f - 64.f) / 812.f, 1.f);
    return std::nullopt;
}

Orientation DeviceOrientationChecker::GetDeviceOrientation(int width, int height) const {
    // Reads the stored orientation and size, so in Update it must run before they are overwritten;
    // otherwise a resize would look like no change.
    return Resolve(static_cast<int>(engine::Host().Orientation()), width, height, deviceOrientation_, screenWidth_,
                   screenHeight_);
}

void DeviceOrientationChecker::Start() {
    if (ScreenExtensions::IsNarrowScreen())
        for (std::size_t i = 0; i < canvasScalerArray.size(); ++i)
            if (auto* scaler = canvasScalerArray[i].get()) scaler->matchWidthOrHeight = MatchFor(autoMatchArray, i);
    screenWidth_ = engine::Screen::width();
    screenHeight_ = engine::Screen::height();
    deviceOrientation_ = GetDeviceOrientation(screenWidth_, screenHeight_);
    // Raised once at the start, so that the cameras and those already subscribed get the first
    // orientation without waiting for a change.
    InvokeChangeEvent();
}

void DeviceOrientationChecker::InvokeChangeEvent() {
    // The cameras are set before the streams fire, so subscribers find the new view in place.
    // Without a viewport for the orientation they keep their rect.
    if (ScreenExtensions::IsNarrowScreen())
        if (auto viewport = NarrowViewport(deviceOrientation_))
            for (auto& camera : cameraArray)
                if (auto* c = camera.get()) c->rect = *viewport;
    onChange_.OnNext(deviceOrientation_);
    if (IsPortrait(deviceOrientation_)) onPortrait_.OnNext(deviceOrientation_);
    else if (IsLandscape(deviceOrientation_)) onLandscape_.OnNext(deviceOrientation_);
}

void DeviceOrientationChecker::Update() {
    const int width = engine::Screen::width(), height = engine::Screen::height();
    const Orientation now = GetDeviceOrientation(width, height);
    // A new size alone is enough to raise the event, even when the orientation is the same.
    if (now != deviceOrientation_ || width != screenWidth_ || height != screenHeight_) {
        deviceOrientation_ = now;
        screenWidth_ = width;
        screenHeight_ = height;
        InvokeChangeEvent();
        // The host is compared only in a frame where the game's own view did not change.
        return;
    }
    // A host that cannot tell its view size reports 0 × 0: nothing to compare with then.
    const int nativeWidth = NativeUtils::getWidth(), nativeHeight = NativeUtils::getHeight();
    if (nativeWidth <= 0 || nativeHeight <= 0) return;
    const Orientation native = GetDeviceOrientation(nativeWidth, nativeHeight);
    // The same report is resolved for both sizes, so a difference comes from the shape: with
    // report 1, a 1080 × 1920 host and a 1920 × 1080 game give Portrait against LandscapeLeft, and
    // the host is forced to portrait.
    if (native == now) return;
    if (IsPortrait(native)) NativeUtils::forceOrientationPortrait();
    else NativeUtils::forceOrientationLandscape();
}

}  // namespace popshop
