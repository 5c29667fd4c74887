// The result's coin badge.
#include "kitchen/ResultCoinView.h"

#include <string>

#include "engine/rx/FrameStreams.h"

namespace popshop {

// Shows the two prices as plain numbers and, from Start on, fires the coin's animation trigger on
// a repeating timer that ends with the component.
void ResultCoinView::SetPrice(int baseValue, int perfectValue) {
    if (auto* t = basePriceText.get()) t->SetText(std::to_string(baseValue));
    if (auto* t = perfectPriceText.get()) t->SetText(std::to_string(perfectValue));
}

void ResultCoinView::Start() {
    engine::rx::Timer(startDelay, interval)
        .Subscribe([this](std::int64_t) {
            if (auto* animator = coinAnimator.get()) {
                // Clearing a request the animator has not consumed yet leaves just the new one
                // pending.
                animator->ResetTrigger(AddTrigger);
                animator->SetTrigger(AddTrigger);
            }
        })
        .AddTo(*this);
}

}  // namespace popshop
