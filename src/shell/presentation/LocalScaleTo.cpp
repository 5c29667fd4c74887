// Local-scale tween.
#include "shell/presentation/LocalScaleTo.h"

#include "core/ActionExtensions.h"
#include "engine/core/Transform.h"

namespace popshop {

// The shorter overloads fill in the present scale or EmptyAction and pass on to the last one,
// which stores both ends and gives Begin the step that applies them.
void LocalScaleTo::ChangeLocalScale(engine::Vector3 target, float interval, EasingType easing) {
    ChangeLocalScale(transform().localScale(), target, interval, ActionExtensions::EmptyAction, easing);
}
void LocalScaleTo::ChangeLocalScale(engine::Vector3 target, float interval, Callback callback, EasingType easing) {
    ChangeLocalScale(transform().localScale(), target, interval, std::move(callback), easing);
}
void LocalScaleTo::ChangeLocalScale(engine::Vector3 from, engine::Vector3 target, float interval, EasingType easing) {
    ChangeLocalScale(from, target, interval, ActionExtensions::EmptyAction, easing);
}
void LocalScaleTo::ChangeLocalScale(engine::Vector3 from, engine::Vector3 target, float interval, Callback callback,
                                    EasingType easing) {
    // The step reads these fields each time it runs, so writing to them during a tween changes its
    // course.
    fromLocalScale = from;
    targetLocalScale = target;
    // From 1 to 3, a step given t = 0.25 sets 1.5.
    Begin([this](float t) { transform().SetLocalScale(engine::Vector3::Lerp(fromLocalScale, targetLocalScale, t)); },
          interval, std::move(callback), easing);
}

}  // namespace popshop
