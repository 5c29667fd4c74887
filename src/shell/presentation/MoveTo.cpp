// World-position tween.
#include "shell/presentation/MoveTo.h"

#include "core/ActionExtensions.h"
#include "engine/core/Transform.h"

namespace popshop {

// Awake records the starting position, which tweens leave alone. The shorter ChangePosition
// overloads fill in the present position or EmptyAction and pass on to the last one, which stores
// both ends and gives Begin its step.
void MoveTo::Awake() { initializePosition_ = transform().position(); }

void MoveTo::ChangePosition(engine::Vector3 target, float interval, EasingType easing) {
    ChangePosition(transform().position(), target, interval, ActionExtensions::EmptyAction, easing);
}
void MoveTo::ChangePosition(engine::Vector3 target, float interval, Callback callback, EasingType easing) {
    ChangePosition(transform().position(), target, interval, std::move(callback), easing);
}
void MoveTo::ChangePosition(engine::Vector3 from, engine::Vector3 target, float interval, EasingType easing) {
    ChangePosition(from, target, interval, ActionExtensions::EmptyAction, easing);
}
void MoveTo::ChangePosition(engine::Vector3 from, engine::Vector3 target, float interval, Callback callback,
                            EasingType easing) {
    // The step reads both fields each time it runs, so they are stored before Begin.
    fromPosition = from;
    targetPosition = target;
    // From x = 2 to x = 10, a step given t = 0.5 sets x = 6.
    Begin([this](float t) { transform().SetPosition(engine::Vector3::Lerp(fromPosition, targetPosition, t)); },
          interval, std::move(callback), easing);
}

}  // namespace popshop
