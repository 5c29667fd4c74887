// Screen points and UI rectangles.
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Converts points between the screen and UI rectangles, taking a screen point's x and y directly
// as world coordinates and the rectangle's own z as depth. The three rectangle methods ignore
// their camera argument; only WorldToScreenPoint uses one.
bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera*,
                                                              Vector2& localPoint) {
    Vector3 scale = rect.lossyScale();
    // A zero scale cannot be inverted. The output is left untouched, so callers must check the
    // result before using it.
    if (scale.x == 0.f || scale.y == 0.f) return false;
    localPoint = rect.InverseTransformPoint({screenPoint.x, screenPoint.y, rect.position().z});
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera*,
                                                              Vector3& worldPoint) {
    worldPoint = {screenPoint.x, screenPoint.y, rect.position().z};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera*) {
    return rect.ContainsWorldPoint(screenPoint);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    // Without a camera the z is simply dropped.
    return camera ? Vector2(camera->WorldToScreenPoint(worldPoint)) : Vector2(worldPoint);
}

}  // namespace engine::ui
