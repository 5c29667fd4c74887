// The screen as game code reads it: the rendering size in pixels (540 x 960 portrait unless the
// window or SetResolution says otherwise), the safe area (the whole screen, or minus a notch
// that tests and device settings inject), the orientation and its auto-rotation switches.
// SetResolution takes effect from the next frame: the current frame keeps reading the old size.
#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class ScreenOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

// Pixels cut off each side of the screen by a notch or rounded corners.
struct SafeAreaInsets {
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
};

class Screen {
public:
    static int width();
    static int height();
    static float dpi() { return 160.f; }

    // Asks for a new rendering size from the next frame on. Sizes below 1 are refused
    // (std::invalid_argument). The window keeps its size and scales the frame to fit.
    static void SetResolution(int width, int height, bool fullScreen = false);
    static bool fullScreen();

    // In pixels with the origin at the bottom-left, as screen points are.
    static Rect safeArea();
    static void SetSafeAreaInsets(SafeAreaInsets insets);

    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
    static bool autorotateToPortrait, autorotateToPortraitUpsideDown, autorotateToLandscapeLeft,
        autorotateToLandscapeRight;

    // --- used by the renderer and the window --------------------------------------------
    // Sets the size at once (the window or backend's real frame size); clears a pending request.
    static void SetCurrentSize(int width, int height);
    // Applies a pending SetResolution when a later frame has begun; true when the size changed.
    static bool ApplyPendingResolution();
    // Back to 540 x 960, no notch, portrait (for tests).
    static void Reset();
};

}  // namespace engine
