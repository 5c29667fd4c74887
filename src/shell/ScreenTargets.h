// What the screen-adaptation components change on a camera, a canvas scaler or a UI rectangle,
// as the scene builder wires them to the engine's objects.
#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace popshop {

struct CameraTarget {
    std::function<float()> orthographicSize;
    std::function<void(float)> setOrthographicSize;
    std::function<void(engine::Rect)> setViewport;  // normalised
};

struct CanvasScalerTarget {
    std::function<void(float)> setMatchWidthOrHeight;
};

struct AnchorTarget {
    std::function<void(engine::Vector2 anchorMin, engine::Vector2 anchorMax)> setAnchors;
};

}  // namespace popshop
