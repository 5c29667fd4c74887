// Conversions between screen points and UI rectangles. Screen-space canvases (overlay or in
// front of a camera) lay their elements out in screen pixels, so a canvas camera is accepted
// for the callers' sake and not needed; a world point goes to the screen through its camera.
//   // place a button over an object in the world
//   Vector2 screen = RectTransformUtility::WorldToScreenPoint(Camera::main(), target.position());
//   Vector3 onCanvas;
//   RectTransformUtility::ScreenPointToWorldPointInRectangle(canvasRect, screen, nullptr, onCanvas);
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform;

class RectTransformUtility {
public:
    // The screen point in the rectangle's local space (its pivot is the origin); false when
    // the rectangle is collapsed to nothing.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* canvasCamera,
                                                   Vector2& localPoint);
    // The screen point on the rectangle's plane, in world space.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* canvasCamera,
                                                   Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* canvasCamera = nullptr);
    // Through the camera when there is one; without, the point's x and y are screen pixels already.
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace engine::ui
