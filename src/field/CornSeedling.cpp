/*
 * Works out the growth stage from the clock and pushes it through stage_, which drives both the
 * hit area and the picture. The one-second interval and a growth boost merely refresh stage_; the
 * subscription made on planting animates the changes. completed_ ends this following at the ripe
 * stage, and the next planting resets it.
 */
#include "field/CornSeedling.h"

#include "core/GameClock.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/rx/Rx.h"

namespace popshop {

void CornSeedling::Awake() {
    harvested_.AddTo(*this);
    stage_.AddTo(*this);
    subscriptions_.AddTo(*this);
    stage_.Subscribe([this](SeedlingStage stage) { SetHitAreaLive(stage == SeedlingStage::Stage4); }).AddTo(*this);
}

void CornSeedling::SetHitAreaLive(bool live) {
    for (auto* collider : gameObject().GetComponents<engine::Collider2D>()) collider->SetEnabled(live);
}

void CornSeedling::SetSeedlingGene(engine::DateTime dateTime, int periodTime, CornFieldRank rank) {
    completed_ = false;
    // The previous planting's followers must go before UpdateStage, or one still running could
    // animate the new first stage as if it were growth.
    subscriptions_.Clear();
    beginTime_ = dateTime;
    period_ = periodTime;
    UpdateStage();
    const SeedlingStage shown = GetCurrentStage();
    if (auto* view = seedlingView.get()) view->SetView(rank, shown);
    if (shown == SeedlingStage::Stage4) completed_ = true;

    subscriptions_.Add(engine::rx::Interval(CheckSeconds)
                           .TakeWhile([this](std::int64_t) { return !completed_; })
                           .Subscribe([this](std::int64_t) { UpdateStage(); }));
    // Skip(1) drops the value that stage_ replays on subscribing, since SetView has already shown
    // that stage without animation.
    subscriptions_.Add(stage_.AsObservable()
                           .Skip(1)
                           .TakeWhile([this](SeedlingStage) { return !completed_; })
                           .Subscribe([this](SeedlingStage stage) {
                               if (auto* view = seedlingView.get()) view->ChangeState(stage);
                               if (stage == SeedlingStage::Stage4) completed_ = true;
                           }));
}

SeedlingStage CornSeedling::GetCurrentStage() const {
    return SeedlingGrowth::StageAt(beginTime_, period_, GameClock::LocalNow());
}

void CornSeedling::UpdateStage() { stage_.SetValue(GetCurrentStage()); }

void CornSeedling::PromoteGrowth(engine::DateTime newTime) {
    if (completed_) return;
    beginTime_ = newTime;
    UpdateStage();
    if (auto* view = seedlingView.get()) view->EffectGrowth();
}

// Ripeness is not tested here: the event relies on SetHitAreaLive having disabled the colliders in
// the other stages.
void CornSeedling::OnPointerEnter(engine::PointerEventData&) { harvested_.OnNext(engine::Unit{}); }

}  // namespace popshop
