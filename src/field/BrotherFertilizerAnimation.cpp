/*
 * Shows, places and walks off a pair of animated figures by driving their local transforms. Start
 * hides them, StartAnimation puts them at their farming places, and EndAnimation turns them round
 * and starts a per-frame walk towards their end places. The walk lives in one serial slot,
 * walking_, so starting either phase first stops a walk still under way. Animators and targets may
 * be missing, and each figure is then handled without the absent part.
 */
#include "field/BrotherFertilizerAnimation.h"

#include "engine/core/Time.h"
#include "engine/rx/Rx.h"

namespace popshop {

namespace {

// Moves at most step along the straight line and lands exactly on the target instead of passing
// it: from the origin to (3, 4, 0) with step 1, the distance is 5 and the result (0.6, 0.8, 0).
engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float step) {
    const engine::Vector3 delta = to - from;
    const float distance = delta.magnitude();
    if (distance <= step || distance == 0.f) return to;
    return from + delta * (step / distance);
}

// A half turn about Y; the brothers face opposite ways, and EndAnimation swaps which of them has
// it.
const engine::Quaternion kTurned = engine::Quaternion::Euler({0.f, 180.f, 0.f});

}  // namespace

void BrotherFertilizerAnimation::Awake() { walking_.AddTo(*this); }

void BrotherFertilizerAnimation::Start() { SetActive(false); }

// Hiding sets the scale to zero and leaves the game objects' active state alone.
void BrotherFertilizerAnimation::SetActive(bool active) {
    for (auto* brother : {pinkBrotherAnimator.get(), blueBrotherAnimator.get()})
        if (brother) brother->transform().SetLocalScale(active ? engine::Vector3::one() : engine::Vector3::zero());
}

void BrotherFertilizerAnimation::StartAnimation() {
    // Without this, a walk left from the last EndAnimation would keep pulling the brothers away
    // from their farming places.
    walking_.Set(engine::Disposable());
    SetActive(true);
    auto* pink = pinkBrotherAnimator.get();
    auto* blue = blueBrotherAnimator.get();
    if (pink) {
        pink->SetTrigger(FarmingTrigger);
        if (auto* target = pinkFarmingTarget.get()) pink->transform().SetLocalPosition(target->localPosition());
        pink->transform().SetLocalRotation(engine::Quaternion::identity());
    }
    if (blue) {
        blue->SetTrigger(FarmingTrigger);
        if (auto* target = blueFarmingTarget.get()) blue->transform().SetLocalPosition(target->localPosition());
        blue->transform().SetLocalRotation(kTurned);
    }
}

void BrotherFertilizerAnimation::EndAnimation() {
    walking_.Set(engine::Disposable());
    auto* pink = pinkBrotherAnimator.get();
    auto* blue = blueBrotherAnimator.get();
    if (pink) {
        pink->SetTrigger(WalkTrigger);
        pink->transform().SetLocalRotation(kTurned);
    }
    if (blue) {
        blue->SetTrigger(WalkTrigger);
        blue->transform().SetLocalRotation(engine::Quaternion::identity());
    }
    // The subscription goes on after arrival, where MoveTowards returns the target itself, so the
    // brothers stay put until the slot is set again. Positions are local, so a brother and its
    // target need parents with matching frames.
    walking_.Set(engine::rx::EveryUpdate().Subscribe([this](std::int64_t) {
        const float step = walkSpeed * engine::Time::deltaTime();
        const std::pair<engine::Animator*, engine::Transform*> walkers[] = {
            {pinkBrotherAnimator.get(), pinkWalkEndTarget.get()}, {blueBrotherAnimator.get(), blueWalkEndTarget.get()}};
        for (auto [brother, target] : walkers)
            if (brother && target)
                brother->transform().SetLocalPosition(
                    MoveTowards(brother->transform().localPosition(), target->localPosition(), step));
    }));
}

}  // namespace popshop
