// Turn about the object's own z axis.
#include "shell/presentation/RotateToZ.h"

#include "core/ActionExtensions.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace popshop {

// Scales the angle from 0 to its target and applies it to the stored starting rotation, so no
// error builds up from frame to frame.
void RotateToZ::ChangeRotation(float angle, float interval, EasingType easing) {
    ChangeRotation(angle, interval, ActionExtensions::EmptyAction, easing);
}

void RotateToZ::ChangeRotation(float angle, float interval, Callback callback, EasingType easing) {
    fromQuaternion = transform().rotation();
    targetAngle = angle;
    Begin(
        [this](float t) {
            // Scaling the angle keeps turns beyond 180 degrees: 720 at t 0.5 gives 360, one full
            // turn.
            const float turn = targetAngle * engine::Mathf::Clamp01(t);
            transform().SetRotation(fromQuaternion * engine::Quaternion::AngleAxis(turn, engine::Vector3::forward()));
        },
        interval, std::move(callback), easing);
}

}  // namespace popshop
