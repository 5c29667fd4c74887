// The screen as the shell's adaptation components see it: the rendering size in pixels, the
// safe area, the reported device orientation, the rotation permissions and whether the splash
// screen has finished. Starts from the host's screen; the app and tests may set any of it.
#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/platform/HostServices.h"

namespace popshop {

struct ScreenRotation {
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
    bool automatic = true;  // false while a fixed orientation is forced
    engine::DeviceOrientation fixed = engine::DeviceOrientation::Portrait;
};

class GameScreen {
public:
    static int width();
    static int height();
    // The usable part of the screen in pixels (the whole screen unless set).
    static engine::Rect safeArea();
    static engine::DeviceOrientation orientation();
    static bool isSplashFinished();
    static ScreenRotation& rotation();

    // Asks for another rendering size (the window keeps its size; the picture is scaled).
    static void SetResolution(int width, int height, bool fullScreen);
    // Called after each SetResolution, so the renderer can follow.
    static void OnResolutionChanged(std::function<void(int, int)> listener);

    // For the app and tests: forget every override and read the host again.
    static void Reset();
    static void SetSize(int width, int height);
    static void SetSafeArea(engine::Rect area);
    static void SetOrientation(engine::DeviceOrientation orientation);
    static void SetSplashFinished(bool finished);
};

}  // namespace popshop
