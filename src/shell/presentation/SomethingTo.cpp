// Tween stepping.
#include "shell/presentation/SomethingTo.h"

#include <limits>

#include "core/ActionExtensions.h"
#include "core/AnimationCurveExtensions.h"
#include "engine/core/Time.h"

namespace popshop {

// Begin stores the step, callback and speed, and Update then advances lerp until it reaches 1,
// where the step gets exactly 1 before the callback runs.
void SomethingTo::Begin(Step step, float interval, Callback callback, EasingType easing) {
    if (easing == EasingType::Smooth)
        update_ = [step = std::move(step)](float t) { step(AnimationCurveExtensions::Smooth01().Evaluate(t)); };
    else
        update_ = std::move(step);
    callback_ = std::move(callback);
    // Update needs this flag because an infinite speed times a frame time of 0 is not a number.
    immediate_ = !(interval > 0.f);
    // An interval of 0.5 gives speed 2, so a frame of 0.1 seconds adds 0.2.
    speed = immediate_ ? std::numeric_limits<float>::infinity() : 1.f / interval;
    lerp = 0.f;
}

void SomethingTo::Update() {
    if (!(lerp < 1.f)) return;
    lerp = immediate_ ? 1.f : lerp + engine::Time::deltaTime() * speed;
    if (lerp < 1.f) {
        update_(lerp);
        return;
    }
    lerp = 1.f;
    update_(1.f);
    // Taken first: the callback may begin the next tween.
    Callback callback = std::move(callback_);
    callback_ = ActionExtensions::EmptyAction;
    if (callback) callback();
}

}  // namespace popshop
