// The pink brother's walks, rest and poses.
#include "market/BrotherPinkView.h"

#include <cmath>

#include "core/TransformExtensions.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rx/FrameStreams.h"
#include "market/TastingBasketView.h"

namespace popshop {

namespace {

// Drives an invisible walker through a list of four steps and makes the visible look copy it.
// SetMove loads the step at moveIndex_, StepWalk moves the walker towards it, waits out its
// standing time and loads the next, and Update then copies the place to the look's parent. A
// normal round ends in a rest with a timed lock, while promotion and tasting start over until
// stopped. The lists share the same four targets, so switching between them changes the animation
// but not the route.
constexpr float kStand = 5.35f;
constexpr engine::Vector2 kTurn{0.03f, 0.f};  // a step back towards the centre, to face it

// The standing steps lie 0.03 inside the ends, at x -4.93 and 4.93. That is more than
// ArriveDistance, so SetMove still turns him towards the centre; a standing target equal to the
// end would leave him facing outwards.
constexpr BrotherPinkView::Moves MovesOf(int walk, int stand) {
    return {{{walk, BrotherPinkView::LeftPos, 0.f},
             {stand, {BrotherPinkView::LeftPos.x + kTurn.x, BrotherPinkView::LeftPos.y}, kStand},
             {walk, BrotherPinkView::RightPos, 0.f},
             {stand, {BrotherPinkView::RightPos.x - kTurn.x, BrotherPinkView::RightPos.y}, kStand}}};
}

}  // namespace

const BrotherPinkView::Moves BrotherPinkView::pinkMoves = MovesOf(Walk, Promotion);
const BrotherPinkView::Moves BrotherPinkView::pinkTastingMoves = MovesOf(TastingWalk, Tasting);
const BrotherPinkView::Moves BrotherPinkView::pinkAdvertiseMoves = MovesOf(AdvertiseWalk, Advertise);

void BrotherPinkView::Awake() {
    if (CheckInstance()) return;
    moveLockDispose_.AddTo(*this);
}

void BrotherPinkView::Start() {
    if (auto* walker = pinkTransform.get()) walker->SetLocalPosition({RightPos.x, RightPos.y, 0.f});
    wayPoint_ = RightPos;
}

void BrotherPinkView::SetBrotherView(engine::Transform& target) {
    TransformExtensions::DestroyAllChildrens(target);
    target_ = &target;
    animator_.reset();
    basketView_.reset();
    if (animatorPrefab) {
        auto& look = engine::Object::Instantiate(*animatorPrefab, &target);
        animator_ = look.GetComponentInChildren<engine::Animator>(true);
        basketView_ = look.GetComponentInChildren<TastingBasketView>(true);
    }
    // A normal walk under way loads its current step again, so that the new look gets that step's
    // trigger. The standing time already counted is kept.
    if (!waitMove_ && !isPromotion_ && !isTasting_) SetMove();
}

// Holds the trigger back until a later frame: one asked for in frame 100 is fired by Update in
// frame 101 at the earliest.
void BrotherPinkView::RequestTrigger(int trigger) {
    pendingTrigger_ = trigger;
    pendingFrame_ = engine::Time::frameCount();
}

void BrotherPinkView::SetMove() {
    const Step& step = (*selectedMoves_)[static_cast<std::size_t>(moveIndex_)];
    wayPoint_ = step.target;
    completedDuration_ = step.seconds;
    if (auto* look = animator_.get()) {
        look->ResetTrigger(Normal);
        RequestTrigger(step.trigger);
    }
    engine::Transform* walker = pinkTransform.get();
    if (!walker) return;
    const engine::Vector3 at = walker->localPosition();
    // Already at the target, so there is no direction to derive and he keeps his facing.
    if (engine::Vector2::Distance({at.x, at.y}, step.target) < ArriveDistance) return;
    walker->SetLocalEulerAngles({0.f, step.target.x - at.x > 0.f ? 180.f : 0.f, 0.f});
}

void BrotherPinkView::SetWalk() {
    if (!waitMove_ || isMoveLocked_ || isPromotion_ || isTasting_) return;
    waitMove_ = false;
    moveIndex_ = 0;
    selectedMoves_ = &pinkMoves;
    SetMove();
}

void BrotherPinkView::StartPromotion() {
    // Ends a rest early: the unlock timer is dropped and the lock lifted, so he sets off without
    // waiting out coolTime. moveIndex_ is left alone, and he goes on from the same step in the
    // other list.
    moveLockDispose_.Set({});
    isMoveLocked_ = false;
    waitMove_ = false;
    isPromotion_ = true;
    selectedMoves_ = &pinkAdvertiseMoves;
    SetMove();
}

void BrotherPinkView::StopPromotion() {
    if (!isPromotion_) return;
    isPromotion_ = false;
    selectedMoves_ = &pinkMoves;
    SetMove();
}

void BrotherPinkView::StartTasting() {
    moveLockDispose_.Set({});
    isMoveLocked_ = false;
    waitMove_ = false;
    isTasting_ = true;
    selectedMoves_ = &pinkTastingMoves;
    SetMove();
}

void BrotherPinkView::StopTasting() {
    if (!isTasting_) return;
    isTasting_ = false;
    selectedMoves_ = &pinkMoves;
    SetMove();
}

void BrotherPinkView::SetTastingCount(int count) {
    if (animator_ && basketView_) basketView_->SetItem(count);
}

// The pose is remembered even during a walk, and StepWalk plays it when the round ends. Only a
// resting brother takes it at once.
void BrotherPinkView::SetTrigger(int trigger) {
    nextId_ = trigger;
    if (waitMove_)
        if (auto* look = animator_.get()) look->SetTrigger(trigger);
}

void BrotherPinkView::SetNormal() { SetTrigger(Normal); }

void BrotherPinkView::SetSleepy() {
    if (auto* look = animator_.get()) look->ResetTrigger(Normal);
    SetTrigger(Sleepy);
}

// Only the look is hidden and frozen. The walker keeps moving, so the look reappears wherever the
// walk has got to.
void BrotherPinkView::SetActive(bool active) {
    engine::Animator* look = animator_.get();
    if (!look) return;
    const float on = active ? 1.f : 0.f;
    look->SetSpeed(on);
    look->transform().SetLocalScale({on, on, on});
    if (auto* sparkle = look->GetComponentInChildren<engine::ParticleSystem>(true))
        sparkle->transform().SetLocalScale({on, on, on});
}

void BrotherPinkView::LockMove(float seconds) {
    isMoveLocked_ = true;
    // A new lock replaces the timer of the previous one, so the time counts from the last call.
    moveLockDispose_.Set(engine::rx::Timer(seconds).Subscribe([this](std::int64_t) { isMoveLocked_ = false; }));
}

void BrotherPinkView::Update() {
    if (pendingTrigger_ && engine::Time::frameCount() > pendingFrame_) {
        if (auto* look = animator_.get()) look->SetTrigger(*pendingTrigger_);
        pendingTrigger_.reset();
    }
    // The walker moves before its place is copied, otherwise the look would trail it by one frame.
    StepWalk();
    engine::Transform* walker = pinkTransform.get();
    if (walker && animator_ && target_) {
        target_->SetLocalPosition(walker->localPosition());
        target_->SetLocalRotation(walker->localRotation());
    }
}

void BrotherPinkView::StepWalk() {
    if (waitMove_ || isMoveLocked_) return;
    engine::Transform* walker = pinkTransform.get();
    if (!walker) return;
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 at = walker->localPosition();
    const engine::Vector2 moved = engine::Vector2::MoveTowards({at.x, at.y}, wayPoint_, pinkWalkSpeed * dt);
    // Depth follows height: y -0.26 with walkSideBottomPos -3 gives z 2.74.
    walker->SetLocalPosition({moved.x, moved.y, moved.y + std::abs(walkSideBottomPos)});
    if (engine::Vector2::Distance(moved, wayPoint_) >= ArriveDistance) return;
    // Time counts only after arrival. A walking step has 0 seconds and passes on in the frame it
    // arrives.
    if (durationDelta_ < completedDuration_) {
        durationDelta_ += dt;
        return;
    }
    durationDelta_ = 0.f;
    ++moveIndex_;
    if (moveIndex_ >= static_cast<int>(selectedMoves_->size())) {
        if (isPromotion_ || isTasting_) {
            moveIndex_ = 0;
        } else {
            moveIndex_ = 0;
            waitMove_ = true;
            // The round is over: he takes the last pose asked for, and the lock makes SetWalk
            // refuse a new round for coolTime seconds.
            if (auto* look = animator_.get()) look->SetTrigger(nextId_);
            LockMove(coolTime);
            return;
        }
    }
    SetMove();
}

}  // namespace popshop
