// Pan dragging and its velocity.
#include "kitchen/PanController.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace popshop {

// Turns pointer positions into pan positions and a velocity. BeginDragAt stores the grab offset,
// DragTo applies it, clamps the pan to the border and measures the step, and Update clears the
// velocity once the pan rests. The position recorded here is the one ResetTargetPosition restores.
void PanController::Awake() {
    if (!target) return;
    firstPos_ = prevPos_ = target->position();
}

void PanController::ResetTargetPosition() {
    if (target) target->SetPosition(firstPos_);
}

void PanController::OnBeginDrag(engine::PointerEventData& eventData) { BeginDragAt(eventData.position); }
void PanController::OnDrag(engine::PointerEventData& eventData) { DragTo(eventData.position); }

void PanController::BeginDragAt(engine::Vector2 screenPosition) {
    if (!target) return;
    offset_ = target->position() - WorldPoint(screenPosition);
}

void PanController::DragTo(engine::Vector2 screenPosition) {
    if (!target) return;
    engine::Vector3 p = WorldPoint(screenPosition) + offset_;
    if (targetBorder) p = targetBorder->bounds().ClosestPoint(p);
    // Measured after the clamp, so pushing against the border adds no speed. A step of 0.5 units
    // in 0.02 seconds gives 25 units a second.
    const engine::Vector3 moved = p - target->position();
    // A frame that took no time (paused, or two events in one instant) gives no speed at all,
    // rather than an infinite one.
    const float dt = engine::Time::deltaTime();
    velocity_ = dt > 0.f ? engine::Vector2(moved.x / dt, moved.y / dt) : engine::Vector2::zero();
    target->SetPosition(p);
}

void PanController::Update() {
    if (!target) return;
    const engine::Vector3 now = target->position();
    // DragTo runs only on drag events, so without this a pan held still would keep its last speed.
    if (now == prevPos_) velocity_ = engine::Vector2::zero();
    prevPos_ = now;
}

void PanController::OnDisable() { velocity_ = engine::Vector2::zero(); }

engine::Vector3 PanController::WorldPoint(engine::Vector2 screenPosition) const {
    const float depth = target ? target->position().z : 0.f;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {screenPosition.x, screenPosition.y, depth};
    // The camera wants a distance, not a z: a pan at 0 and a camera at -10 give 10.
    const float distance = depth - camera->transform().position().z;
    engine::Vector3 world = camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, distance});
    world.z = depth;
    return world;
}

}  // namespace popshop
