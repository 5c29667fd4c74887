// The tween routines. Targets are held by weak handle: a tween whose object was destroyed fails
// at its next step and ends there. A nested routine is made into a named local before it is
// awaited: g++ 12 can destroy temporaries of a co_await expression twice (a captured shared
// pointer would lose a reference).
#include "core/AnimationHelper.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/core/Time.h"

namespace popshop {

namespace {

using engine::Handle;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// 0..1; not-a-number counts as the end, as the closing step treats it.
float Clamp01(float t) {
    // Not-a-number arises from 0 / 0, when both the frame delta and the duration are 0. Both
    // comparisons below are false for it, so without this test it would pass through to the curve.
    if (std::isnan(t)) return 1;
    return t < 0 ? 0 : t > 1 ? 1 : t;
}

using VectorSetter = void (Transform::*)(Vector3);
using RotationSetter = void (Transform::*)(Quaternion);

// Serves each position, Euler angle and scale tween, which differ only in the setter passed in.
// The target comes as a handle by value because the routine outlives the call that made it.
engine::Routine TweenVector(float duration, Handle<Transform> target, Vector3 start, Vector3 end,
                            AnimationHelper::Curve curve, VectorSetter set) {
    // Where the tween stops depends on the curve's value at time 1, not on end alone. A curve that
    // falls from 1 to 0 starts near end and finishes on start, and a value of 1.2 between 10 and
    // 20 writes 22.
    const Vector3 difference = end - start;
    engine::Routine tween = AnimationHelper::Animate(
        duration, [target, start, difference, set](float v) { ((*target).*set)(start + difference * v); },
        std::move(curve));
    co_await std::move(tween);
}

engine::Routine TweenRotation(float duration, Handle<Transform> target, Quaternion start, Quaternion end,
                              AnimationHelper::Curve curve, RotationSetter set) {
    // Captures both rotations rather than a difference, since the blend is worked out from the two
    // ends at each step.
    engine::Routine tween = AnimationHelper::Animate(
        duration, [target, start, end, set](float v) { ((*target).*set)(Quaternion::Lerp(start, end, v)); },
        std::move(curve));
    co_await std::move(tween);
}

// Kept apart from TweenVector because the setter belongs to RectTransform and takes a Vector2.
engine::Routine TweenAnchoredPosition(float duration, Handle<engine::ui::RectTransform> target, engine::Vector2 start,
                                      engine::Vector2 end, AnimationHelper::Curve curve) {
    const engine::Vector2 difference = end - start;
    engine::Routine tween = AnimationHelper::Animate(
        duration, [target, start, difference](float v) { target->SetAnchoredPosition(start + difference * v); },
        std::move(curve));
    co_await std::move(tween);
}

// The colour field of a UI image or a world text.
template <class Target>
engine::Routine TweenColor(float duration, Handle<Target> target, engine::Color start, engine::Color end,
                           AnimationHelper::Curve curve) {
    // Writes the public color field directly, so a type used as Target needs a field of that name
    // and no setter.
    engine::Routine tween = AnimationHelper::Animate(
        duration, [target, start, end](float v) { target->color = engine::Color::Lerp(start, end, v); },
        std::move(curve));
    co_await std::move(tween);
}

// The material is held by its own pointer, not by a weak handle as the targets of the other tweens
// are. The name is taken by value because the body runs after the caller's string may be gone.
engine::Routine TweenMaterialColor(float duration, engine::MaterialPtr material, std::string propertyName,
                                   engine::Color start, engine::Color end, AnimationHelper::Curve curve) {
    // This test is part of the routine's body, so it is reached when the routine first runs, not
    // when AnimateMaterialColor hands it back.
    if (!material) throw std::invalid_argument("AnimateMaterialColor: there is no material");
    // The name is turned into its id once, so the steps need not look it up.
    const int property = engine::Shader::PropertyToID(propertyName);
    engine::Routine tween = AnimationHelper::Animate(
        duration,
        [material, property, start, end](float v) { material->SetColor(property, engine::Color::Lerp(start, end, v)); },
        std::move(curve));
    co_await std::move(tween);
}

engine::Routine Shake(float duration, Handle<Transform> target, Vector3 startPos, AnimationHelper::Curve curve,
                      float amount, float tremor, float phase) {
    engine::Routine tween = AnimationHelper::Animate(
        duration,
        [target, startPos, amount, tremor, phase](float v) {
            // The offset is scaled by v, so a shake starts still and is widest where the curve is
            // highest. tremor is in radians per unit of v: 15 gives about 2.4 swings on x, and the
            // factor 0.6 makes y slower, at about 1.4, so the two do not move in step. z is left
            // at startPos.
            const Vector3 p{std::sin(tremor * v + phase) * v * amount, std::cos(phase + tremor * v * 0.6f) * v * amount,
                            0};
            target->SetLocalPosition(startPos + p);
        },
        std::move(curve));
    co_await std::move(tween);
    // The shake normally stops away from startPos, since v is 1 at the end of a straight curve.
    // The way back begins at the position read here, so there is no jump, and it adds its 0.05 s
    // to the duration asked for.
    engine::Routine back = AnimationHelper::AnimateLocalPosition(0.05f, *target, target->localPosition(), startPos);
    co_await std::move(back);
}

engine::Routine Parallel(Handle<engine::Component> owner, std::vector<engine::Routine> routines) {
    // Shared with the callbacks, which belong to coroutines on the owner and may still run after
    // this routine is gone. A plain local would then leave them writing to a dead frame.
    auto running = std::make_shared<int>(0);
    for (engine::Routine& routine : routines) {
        // Counted before the start, so that a routine which ends within StartCoroutine brings the
        // count back down to where it was and not below 0.
        ++*running;
        owner->StartCoroutine(AnimationHelper::RunWithCallBack(std::move(routine), [running] { --*running; }));
    }
    while (*running > 0) co_await engine::WaitForFrames(1);
}

}  // namespace

// The driver behind the tweens: it turns frame time into t, t into a curve value, and leaves the
// writing to lerpFunction. An initial t outside 0..1 skips the loop, so only the closing call is
// made and no frame is waited for.
engine::Routine AnimationHelper::Animate(float duration, std::function<void(float)> lerpFunction, Curve curve,
                                         float tInitialValue, float tDirection) {
    // Kept in the routine's own frame, because the curve is read again after each wait.
    const engine::AnimationCurve shape = curve ? std::move(*curve) : engine::AnimationCurve::Linear(0, 0, 1, 1);
    float t = tInitialValue;
    // Both ends are inside the loop, so landing exactly on 1 takes one more step. With a duration
    // of 1 s and frames of 0.25 s, lerpFunction gets the curve at 0.25, 0.5, 0.75, 1 and 1 again,
    // then once more at 1 from the closing call. Not-a-number fails the test and ends the loop.
    while (t >= 0 && t <= 1) {
        // Added before the first call, so the curve at tInitialValue itself is not handed out. An
        // initial value of 1 with direction -1 plays the curve backward. A duration of 0 with a
        // positive delta makes t infinite, which writes the end value at once and finishes one
        // frame later. While the delta is 0 and the duration is not, t stands still and the tween
        // goes on.
        t = t + engine::Time::deltaTime() / duration * tDirection;
        lerpFunction(shape.Evaluate(Clamp01(t)));
        co_await engine::WaitForFrames(1);
    }
    lerpFunction(shape.Evaluate(t < 0 ? 0.f : 1.f));
}

// Like the other public tweens, a plain function and not a coroutine: the Transform reference
// becomes a handle during this call, so no reference is kept in a suspended routine.
engine::Routine AnimationHelper::AnimateLocalEulerAngles(float duration, Transform& transform, Vector3 startAngle,
                                                         Vector3 endAngle, Curve curve) {
    return TweenVector(duration, transform, startAngle, endAngle, std::move(curve), &Transform::SetLocalEulerAngles);
}

engine::Routine AnimationHelper::AnimateGlobalEulerAngles(float duration, Transform& transform, Vector3 startAngle,
                                                          Vector3 endAngle, Curve curve) {
    return TweenVector(duration, transform, startAngle, endAngle, std::move(curve), &Transform::SetEulerAngles);
}

engine::Routine AnimationHelper::AnimateLocalPosition(float duration, Transform& transform, Vector3 startPos,
                                                      Vector3 endPos, Curve curve) {
    return TweenVector(duration, transform, startPos, endPos, std::move(curve), &Transform::SetLocalPosition);
}

engine::Routine AnimationHelper::AnimateGlobalPosition(float duration, Transform& transform, Vector3 startPos,
                                                       Vector3 endPos, Curve curve) {
    return TweenVector(duration, transform, startPos, endPos, std::move(curve), &Transform::SetPosition);
}

engine::Routine AnimationHelper::AnimateAnchoredPosition(float duration, engine::ui::RectTransform& transform,
                                                         engine::Vector2 startPos, engine::Vector2 endPos, Curve curve) {
    return TweenAnchoredPosition(duration, transform, startPos, endPos, std::move(curve));
}

// The pointer and the name are moved on into the routine, which keeps its own until it ends.
engine::Routine AnimationHelper::AnimateMaterialColor(float duration, engine::MaterialPtr material,
                                                      std::string propertyName, engine::Color startColor,
                                                      engine::Color endColor, Curve curve) {
    return TweenMaterialColor(duration, std::move(material), std::move(propertyName), startColor, endColor,
                              std::move(curve));
}

engine::Routine AnimationHelper::AnimateImageColor(float duration, engine::ui::Image& image, engine::Color startColor,
                                                   engine::Color endColor, Curve curve) {
    return TweenColor<engine::ui::Image>(duration, image, startColor, endColor, std::move(curve));
}

engine::Routine AnimationHelper::AnimateTextColor(float duration, engine::ui::TextMesh& text, engine::Color startColor,
                                                  engine::Color endColor, Curve curve) {
    return TweenColor<engine::ui::TextMesh>(duration, text, startColor, endColor, std::move(curve));
}

// Scale follows the curve past its ends: from 1 to 2, a curve value of 1.1 writes 2.1.
engine::Routine AnimationHelper::AnimateLocalScale(float duration, Transform& transform, Vector3 startScale,
                                                   Vector3 endScale, Curve curve) {
    return TweenVector(duration, transform, startScale, endScale, std::move(curve), &Transform::SetLocalScale);
}

// The blend stops at the two rotations, so a curve that goes above 1 shows no overshoot here,
// unlike in AnimateLocalEulerAngles.
engine::Routine AnimationHelper::AnimateLocalRotation(float duration, Transform& transform, Quaternion startRotation,
                                                      Quaternion endRotation, Curve curve) {
    return TweenRotation(duration, transform, startRotation, endRotation, std::move(curve),
                         &Transform::SetLocalRotation);
}

engine::Routine AnimationHelper::AnimateGlobalRotation(float duration, Transform& transform, Quaternion startRotation,
                                                       Quaternion endRotation, Curve curve) {
    return TweenRotation(duration, transform, startRotation, endRotation, std::move(curve), &Transform::SetRotation);
}

// startPos is the caller's and is not read from the transform, so an object standing elsewhere
// jumps to it at the first step.
engine::Routine AnimationHelper::ShakeLocalPosition(float duration, Transform& transform, Vector3 startPos,
                                                    Curve curve, float amount, float tremor, float phase) {
    return Shake(duration, transform, startPos, std::move(curve), amount, tremor, phase);
}

engine::Routine AnimationHelper::AnimateParallel(engine::Component& component, std::vector<Routine> routines) {
    return Parallel(component, std::move(routines));
}

// The routine is a named parameter owned by this coroutine, so it can be awaited directly without
// a further local.
engine::Routine AnimationHelper::RunWithCallBack(Routine routine, std::function<void()> whenDone) {
    co_await std::move(routine);
    whenDone();
}

}  // namespace popshop
