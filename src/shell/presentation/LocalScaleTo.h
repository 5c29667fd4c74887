// Tweens its object's local scale.
#pragma once

#include "engine/core/Math.h"
#include "shell/presentation/SomethingTo.h"

namespace popshop {

class LocalScaleTo : public SomethingTo {
public:
    engine::Vector3 fromLocalScale, targetLocalScale;

    // Without `from`, the tween starts from the present scale.
    void ChangeLocalScale(engine::Vector3 target, float interval, EasingType easing);
    void ChangeLocalScale(engine::Vector3 target, float interval, Callback callback, EasingType easing);
    void ChangeLocalScale(engine::Vector3 from, engine::Vector3 target, float interval, EasingType easing);
    void ChangeLocalScale(engine::Vector3 from, engine::Vector3 target, float interval, Callback callback,
                          EasingType easing);
};

}  // namespace popshop
