/*
 * Switches between an offer button and a countdown label, driven by one timer stream. ResetTimer
 * sets the starting look, and the stream then updates the label and brings the button back when it
 * completes.
 */
#include "field/FertilizerButtonView.h"

#include <algorithm>

#include "engine/base/CompositeFormat.h"
#include "engine/rx/Rx.h"
#include "shell/UiStreams.h"

namespace popshop {

void FertilizerButtonView::Awake() { timer_.AddTo(*this); }

engine::Observable<engine::Unit> FertilizerButtonView::RewardButton() const {
    auto* button = rewardButton.get();
    return button ? OnClickAsObservable(*button) : engine::Observable<engine::Unit>();
}

void FertilizerButtonView::SetButtonActive(bool active) {
    if (auto* button = rewardButton.get()) button->gameObject().SetActive(active);
    if (auto* rest = DisableObject.get()) rest->SetActive(!active);
}

void FertilizerButtonView::SetTime(int seconds) {
    // Negative times show as zero. 125 gives 02:05, and minutes run past 59, so 3725 gives 62:05.
    const int s = std::max(0, seconds);
    if (auto* text = remainTimeText.get()) text->SetText(engine::Format(TimeFormat, s / 60, s % 60));
}

void FertilizerButtonView::ResetTimer(int time) {
    // The old countdown is dropped first so that its completion cannot reopen the offer during the
    // new one. With time 3 the ticks show 3, 2 and 1; the next fails the TakeWhile test, and
    // completion shows the button.
    timer_.Set(engine::Disposable());
    SetButtonActive(time <= 0);
    SetTime(time);
    // Ticks at once and every second: time, time - 1, ... down to the first value of 0 or less.
    timer_.Set(engine::rx::Timer(0, 1)
                   .TakeWhile([time](std::int64_t k) { return time - k > 0; })
                   .Subscribe([this, time](std::int64_t k) { SetTime(time - static_cast<int>(k)); },
                              [this] { SetButtonActive(true); }));
}

}  // namespace popshop
