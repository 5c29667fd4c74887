// World-rotation tween.
#include "shell/presentation/RotateTo.h"

#include "core/ActionExtensions.h"
#include "engine/core/Transform.h"

namespace popshop {

// Both overloads end in Begin and turn from the rotation held at the moment of the call; this one
// passes an empty callback.
void RotateTo::ChangeRotation(engine::Quaternion target, float interval, EasingType easing) {
    ChangeRotation(target, interval, ActionExtensions::EmptyAction, easing);
}

void RotateTo::ChangeRotation(engine::Quaternion target, float interval, Callback callback, EasingType easing) {
    fromQuaternion = transform().rotation();
    targetQuaternion = target;
    // The step reads both members each time, so changing targetQuaternion during a tween redirects
    // it.
    Begin([this](float t) { transform().SetRotation(engine::Quaternion::Lerp(fromQuaternion, targetQuaternion, t)); },
          interval, std::move(callback), easing);
}

}  // namespace popshop
