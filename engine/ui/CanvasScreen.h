// The size in pixels of the screen the canvases fill. The window (or the headless frame) tells
// it; tests set it directly. Portrait 540 x 960 until told otherwise.
#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace engine::ui {

class CanvasScreen {
public:
    static Vector2 size();
    static void SetSize(Vector2 pixels);
    // Asked every time instead of the stored size (the platform's live screen size).
    static void SetSizeProvider(std::function<Vector2()> provider);
};

}  // namespace engine::ui
