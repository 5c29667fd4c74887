// The reward button's countdown.
#include "market/IncreaseCustomerButtonView.h"

#include <algorithm>

#include "engine/base/CompositeFormat.h"
#include "engine/rx/FrameStreams.h"
#include "engine/rx/OwnerStreams.h"
#include "shell/UiStreams.h"

namespace popshop {

// Runs one countdown at a time in a serial disposable, which Awake ties to the view's life.
// ResetTimer sets button and text at once, then its timer feeds SetTime until completion brings
// the button back.
void IncreaseCustomerButtonView::Awake() { timerDisposable_.AddTo(*this); }

engine::Observable<engine::Unit> IncreaseCustomerButtonView::RewardButton() {
    return OnClickAsObservable(*rewardButton).TakeUntilDestroy(*this);
}

void IncreaseCustomerButtonView::SetButtonActive(bool active) {
    if (auto* button = rewardButton.get()) button->gameObject().SetActive(active);
    if (auto* waiting = DisableObject.get()) waiting->SetActive(!active);
}

void IncreaseCustomerButtonView::SetTime(int seconds) {
    const int left = std::max(0, seconds);
    if (auto* text = remainTimeText.get()) text->SetText(engine::Format(remainTimeFormat, left / 60, left % 60));
}

void IncreaseCustomerButtonView::ResetTimer(int seconds) {
    // The old countdown goes first, so it cannot overwrite the new time or show the button early.
    timerDisposable_.Set({});
    SetButtonActive(seconds <= 0);
    SetTime(seconds);
    // From 3 the values are 3, 2 and 1; the 0 ends the stream, and its completion shows the
    // button.
    timerDisposable_.Set(engine::rx::Timer(0.0, 1.0)
                             .Select([seconds](std::int64_t ticks) { return seconds - static_cast<int>(ticks); })
                             .TakeWhile([](int value) { return value > 0; })
                             .Subscribe([this](int value) { SetTime(value); }, [this] { SetButtonActive(true); }));
}

}  // namespace popshop
