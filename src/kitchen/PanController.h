// Drags the frying pan with one finger: the pan follows the pointer (keeping the grab offset)
// inside the bounds of a border collider, and the controller measures the pan's velocity from
// each drag step. The velocity drops to zero one frame after the pan stops, and whenever the
// controller is switched off (which also switches dragging off).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/EventHandlers.h"
#include "engine/physics/Collider2D.h"

namespace popshop {

class PanController : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler {
public:
    engine::Handle<engine::Transform> target;          // the pan
    engine::Handle<engine::Collider2D> targetBorder;   // its bounds limit the pan's position

    engine::Vector2 Velocity() const { return velocity_; }
    // The pan goes back to where it stood when the controller was made.
    void ResetTargetPosition();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    // A drag step to a pointer at `screenPosition` (what OnDrag does).
    void DragTo(engine::Vector2 screenPosition);
    void BeginDragAt(engine::Vector2 screenPosition);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    // The world point under a screen point, at the pan's depth.
    engine::Vector3 WorldPoint(engine::Vector2 screenPosition) const;

    engine::Vector3 firstPos_;
    engine::Vector3 prevPos_;
    engine::Vector3 offset_;
    engine::Vector2 velocity_;
};

}  // namespace popshop
