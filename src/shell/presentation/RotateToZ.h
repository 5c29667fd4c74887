// Turns its object by an angle about its own z axis, from the rotation it has when asked.
#pragma once

#include "engine/core/Math.h"
#include "shell/presentation/SomethingTo.h"

namespace popshop {

class RotateToZ : public SomethingTo {
public:
    engine::Quaternion fromQuaternion;
    float targetAngle = 0.f;  // degrees

    void ChangeRotation(float targetAngle, float interval, EasingType easing);
    void ChangeRotation(float targetAngle, float interval, Callback callback, EasingType easing);
};

}  // namespace popshop
