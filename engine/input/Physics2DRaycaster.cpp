// Physics raycaster: the screen point through the camera into a point query.
#include "engine/input/Physics2DRaycaster.h"

#include "engine/input/EventSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

// Turns a screen point into hits on the 2D colliders seen by the camera on the same object. The
// component registers with the event system in OnEnable and leaves it in OnDisable, and Raycast
// appends one RaycastResult per collider found. Without an active camera, or outside its viewport,
// it appends nothing.
void Physics2DRaycaster::OnEnable() { EventSystem::AddRaycaster(*this); }
void Physics2DRaycaster::OnDisable() { EventSystem::RemoveRaycaster(*this); }

void Physics2DRaycaster::Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results) const {
    auto* camera = GetComponent<Camera>();
    if (!camera || !camera->isActiveAndEnabled()) return;
    Rect viewport = camera->pixelRect();
    if (screenPosition.x < viewport.xMin() || screenPosition.x > viewport.xMax() || screenPosition.y < viewport.yMin() ||
        screenPosition.y > viewport.yMax())
        return;
    Vector3 world = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0.f});
    // The default eventMask of -1 has every bit set, so the camera's culling mask alone decides.
    const int mask = eventMask & static_cast<int>(camera->cullingMask);
    const float cameraZ = camera->transform().position().z;
    int index = 0;
    for (Collider2D* collider : Physics2D::OverlapPointAll(world, mask)) {
        GameObject& object = collider->gameObject();
        RaycastResult hit;
        hit.gameObject = &object;
        hit.module = this;
        hit.isUi = false;
        // A drawn object sorts like its sprite: by layer, then order.
        if (auto* renderer = object.GetComponent<Renderer>())
            hit.sortingOrder = renderer->sortingLayerValue() * 65536 + renderer->sortingOrder;
        // With the camera at z -10 and three colliders at z 0, the hits get 10, 10.0001 and
        // 10.0002: the small step keeps the query's order among equal depths.
        hit.distance = object.transform().position().z - cameraZ + static_cast<float>(index++) * 1e-4f;
        hit.screenPosition = screenPosition;
        hit.worldPosition = world;
        results.push_back(hit);
    }
}

}  // namespace engine
