// Tweens its object's world rotation towards a target rotation (normalised lerp).
#pragma once

#include "engine/core/Math.h"
#include "shell/presentation/SomethingTo.h"

namespace popshop {

class RotateTo : public SomethingTo {
public:
    engine::Quaternion fromQuaternion, targetQuaternion;

    void ChangeRotation(engine::Quaternion target, float interval, EasingType easing);
    void ChangeRotation(engine::Quaternion target, float interval, Callback callback, EasingType easing);
};

}  // namespace popshop
