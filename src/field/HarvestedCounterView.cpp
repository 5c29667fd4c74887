/*
 * Shows a total that is either set at once by Initialize or counted up to by SetHarvestedCount.
 * PlayEffect is separate and pops the counter at a limited rate, so a burst of calls does not
 * restart the animation each time.
 */
#include "field/HarvestedCounterView.h"

#include "engine/rx/Rx.h"

namespace popshop {

void HarvestedCounterView::Awake() { effect_.AddTo(*this); }

void HarvestedCounterView::Start() {
    effect_.AsObservable()
        .ThrottleFirst(triggerThrottle)
        .Subscribe([this](engine::Unit) {
            if (auto* animator = counterAnimator.get()) animator->SetTrigger(AddTrigger);
        })
        .AddTo(*this);
}

void HarvestedCounterView::Initialize(int count) {
    if (auto* text = counter.get()) text->ChangeValue(CountFormat, count);
}

void HarvestedCounterView::SetHarvestedCount(int count) {
    if (auto* text = counter.get()) text->CountUpAnimation(CountFormat, count, countDuration);
}

}  // namespace popshop
