// Tweens its object's world position.
#pragma once

#include "engine/core/Math.h"
#include "shell/presentation/SomethingTo.h"

namespace popshop {

class MoveTo : public SomethingTo {
public:
    engine::Vector3 fromPosition, targetPosition;

    // The world position the object had when it was created.
    engine::Vector3 InitializePosition() const { return initializePosition_; }

    // Without `from`, the tween starts from the present position.
    void ChangePosition(engine::Vector3 target, float interval, EasingType easing);
    void ChangePosition(engine::Vector3 target, float interval, Callback callback, EasingType easing);
    void ChangePosition(engine::Vector3 from, engine::Vector3 target, float interval, EasingType easing);
    void ChangePosition(engine::Vector3 from, engine::Vector3 target, float interval, Callback callback,
                        EasingType easing);

protected:
    void Awake() override;

private:
    engine::Vector3 initializePosition_;
};

}  // namespace popshop
