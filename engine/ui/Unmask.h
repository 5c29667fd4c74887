// The cut-out mask of tutorials: a darkening backdrop with a hole over one control.
//   Unmask              on the hole's object (its Image's sprite gives the hole's shape);
//                       fits the hole over a target rectangle, once or every frame.
//   UnmaskRaycastFilter on the backdrop: the backdrop takes the pointer everywhere except
//                       inside the hole, where it passes through to what lies below.
// The hole itself never takes raycasts, so a press in the hole reaches the target control.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RaycastFilter.h"

namespace engine::ui {

class RectTransform;

class Unmask : public Component, public ICanvasRaycastFilter {
public:
    // The rectangle the hole covers; with fitOnLateUpdate the hole follows it every frame.
    Handle<RectTransform> fitTarget;
    bool fitOnLateUpdate = false;
    // Whether the hole's graphic is drawn over the hole (a glow or a frame).
    bool showUnmaskGraphic = false;

    void SetFitTarget(RectTransform* target);
    // Places the hole over the target: same world position, rotation and size.
    void FitTo(RectTransform& target);
    // Whether a screen point lies inside the hole.
    bool Contains(Vector2 screenPoint) const;

    RectTransform& rectTransform() const;
    bool IsRaycastLocationValid(Vector2) const override { return false; }

protected:
    void LateUpdate() override;
};

class UnmaskRaycastFilter : public Component, public ICanvasRaycastFilter {
public:
    Handle<Unmask> targetUnmask;
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;
};

}  // namespace engine::ui
