// The kitchen brothers' animation.
#include "kitchen/KitchenView.h"

#include "engine/core/Time.h"

namespace popshop {

namespace {

// Walks the pink brother through a list of moves and sends the blue one his triggers. Choosing a
// mode selects the list, starts it at index 0 and calls SetPinkMove, which copies the way-point
// and the stay into members. Update moves him toward that point each frame, waits out the stay,
// then advances moveIndex and calls SetPinkMove again.
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

}  // namespace

void KitchenView::SetActive(bool active) {
    const engine::Vector3 scale = active ? engine::Vector3::one() : engine::Vector3::zero();
    for (const auto* animator : {blueBrotherAnimator.get(), pinkBrotherAnimator.get()})
        if (animator) animator->transform().SetLocalScale(scale);
}

void KitchenView::SetNormalAnimation() {
    isLively_ = false;
    moveIndex = 0;
    selectedMoves_ = &pinkMoves;
    SetPinkMove();
    if (auto* blue = blueBrotherAnimator.get()) blue->SetTrigger(Normal);
}

void KitchenView::SetLivelyAnimation() {
    isLively_ = true;
    moveIndex = 0;
    selectedMoves_ = &livelyPinkMoves;
    SetPinkMove();
    if (auto* blue = blueBrotherAnimator.get()) blue->SetTrigger(Flame);
}

void KitchenView::SetPinkMove() {
    if (!selectedMoves_ || selectedMoves_->empty()) return;
    // moveIndex is public, so the remainder keeps it inside the list: index 7 of six moves gives
    // move 1.
    const Move& move = (*selectedMoves_)[static_cast<std::size_t>(moveIndex) % selectedMoves_->size()];
    wayPoint_ = move.wayPoint;
    completedDuration_ = move.stay;
    if (auto* pink = pinkBrotherAnimator.get()) pink->SetTrigger(move.trigger);
    auto* pink = pinkTransform.get();
    if (!pink) return;
    const engine::Vector2 at = Flat(pink->localPosition());
    // A Stay move has the way-point he already stands on. Without this return its zero difference
    // in x would turn him left.
    if (engine::Vector2::Distance(wayPoint_, at) < ArrivedDistance) return;
    // Turned about the vertical axis he faces right.
    pink->SetLocalRotation(wayPoint_.x - at.x > 0.f ? engine::Quaternion::Euler(0.f, 180.f, 0.f) : engine::Quaternion::identity());
}

void KitchenView::Update() {
    auto* pink = pinkTransform.get();
    if (!pink || !selectedMoves_ || selectedMoves_->empty()) return;
    const float dt = engine::Time::deltaTime();
    const float speed = isLively_ ? pinkLivelySpeed : pinkWalkSpeed;
    const engine::Vector3 at = pink->localPosition();
    // At the default speed of 0.8, the 3.28 units from the middle to an end take 4.1 seconds.
    const engine::Vector2 moved = engine::Vector2::MoveTowards(Flat(at), wayPoint_, speed * dt);
    pink->SetLocalPosition({moved.x, moved.y, at.z});
    if (engine::Vector2::Distance(wayPoint_, moved) >= ArrivedDistance) return;
    // A stay of 0 fails this test at once, so the next move begins in the frame he arrives.
    if (durationDelta_ < completedDuration_) {
        durationDelta_ += dt;
        return;
    }
    durationDelta_ = 0.f;
    moveIndex = (moveIndex + 1) % static_cast<int>(selectedMoves_->size());
    SetPinkMove();
}

}  // namespace popshop
