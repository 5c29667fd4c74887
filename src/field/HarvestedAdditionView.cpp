/*
 * Runs a temporary counter from one effect stream with three timings: a limited rate for the pops,
 * a short quiet time for resting and a long one for the handover. AddHarvestedCount changes only
 * the amount; PlayEffect is what starts the timings, so a handover needs both.
 */
#include "field/HarvestedAdditionView.h"

#include "core/BehaviourExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Rx.h"

namespace popshop {

void HarvestedAdditionView::Awake() {
    effect_.AddTo(*this);
    end_.AddTo(*this);
}

void HarvestedAdditionView::Start() {
    auto effects = effect_.AsObservable();
    effects.ThrottleFirst(triggerThrottle)
        .Subscribe([this](engine::Unit) {
            transform().SetLocalScale(engine::Vector3::one());
            // Corn arriving while the counter is leaving cancels the pending Reset, which would
            // wipe the new amount. firstEffect_ is still false then, so Add plays instead of
            // Appear.
            BehaviourExtensions::SafeStopRoutine(*this, disappearing_);
            Trigger(firstEffect_ ? AppearTrigger : AddTrigger);
            firstEffect_ = false;
        })
        .AddTo(*this);
    effects.Throttle(quietSeconds)
        .Subscribe([this](engine::Unit) {
            // An Add not yet consumed would otherwise still fire after Wait.
            if (auto* animator = counterAnimator.get()) animator->ResetTrigger(AddTrigger);
            Trigger(WaitTrigger);
        })
        .AddTo(*this);
    effects.Throttle(waitDisappeared)
        .Subscribe([this](engine::Unit) {
            if (IsStopDisapper || IsDestroying()) return;  // a scene left mid-count hands nothing over
            // The amount goes out before SetHarvestedCount(0) clears latestCount_. Reset then
            // waits for countDuration so that the count down to 0 can be seen.
            end_.OnNext(latestCount_);
            SetHarvestedCount(0);
            disappearing_ = BehaviourExtensions::CallWaitForSeconds(*this, countDuration, [this] {
                Reset();
                Trigger(DisappearTrigger);
            });
        })
        .AddTo(*this);
}

void HarvestedAdditionView::Trigger(const std::string& name) {
    if (auto* animator = counterAnimator.get()) animator->SetTrigger(name);
}

void HarvestedAdditionView::Initialize(int) {
    transform().SetLocalScale(engine::Vector3::zero());
    Reset();
}

void HarvestedAdditionView::Reset() {
    if (auto* text = counter.get()) text->ChangeValue(ResetFormat, 0);
    latestCount_ = 0;
    firstEffect_ = true;
}

void HarvestedAdditionView::SetHarvestedCount(int count) {
    latestCount_ = count;
    if (auto* text = counter.get()) text->CountUpAnimation(CountFormat, count, countDuration);
}

void HarvestedAdditionView::AddHarvestedCount(int count) {
    latestCount_ += count;
    if (auto* text = counter.get()) text->CountUpAnimation(CountFormat, latestCount_, countDuration);
}

}  // namespace popshop
