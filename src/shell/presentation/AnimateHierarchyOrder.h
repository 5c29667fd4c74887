// Lets an animation drive its object's place among its siblings: clips key the field
// "siblingOrder", which is rounded (halves to even) and applied after the animator has written
// it; the engine keeps the index within the siblings.
#pragma once

#include "engine/anim/AnimationTargets.h"
#include "engine/core/Component.h"

namespace popshop {

class AnimateHierarchyOrder : public engine::Component, public engine::AnimatedFieldTarget {
public:
    float siblingOrder = 0.f;

    AnimateHierarchyOrder() { RegisterAnimatedField("siblingOrder", &siblingOrder); }

    void UpdateOrder(int order);
    void UpdateOrder();
    void OnAnimatedFieldsWritten() override { UpdateOrder(); }

protected:
    void Awake() override;
};

}  // namespace popshop
