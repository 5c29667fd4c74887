// The tasting board's timer.
#include "market/MarketSignBoardView.h"

#include <algorithm>

#include "core/ScriptLocalization.h"
#include "engine/base/CompositeFormat.h"
#include "engine/rx/FrameStreams.h"

namespace popshop {

namespace {
// The countdown starts in SetTimer, which turns a repeating timer into a falling number of
// seconds. SetTime formats each value and ShowText writes it if the label exists. timerDispose_
// holds the one running countdown, so both a new SetTimer and CancelTasting end the earlier one.
// The timer does not switch the boards; that takes a separate call to SetActiveTastingBoard.
constexpr int kMaxMinutes = 99;
}

void MarketSignBoardView::Awake() { timerDispose_.AddTo(*this); }

void MarketSignBoardView::SetActiveTastingBoard(bool tasting) {
    if (auto* board = tastingBoardObject.get()) board->SetActive(tasting);
    if (auto* board = normalBoardObject.get()) board->SetActive(!tasting);
}

void MarketSignBoardView::SetTime(int seconds) {
    const int left = std::max(0, seconds);
    // 125 seconds give 02 and 05. Only the minutes are capped, so 6005 seconds show 99 and 05
    // while the seconds keep running.
    ShowText(engine::Format(remainTimeFormat, ScriptLocalization::UI::MarketingTastingRestTime(),
                            std::min(left / 60, kMaxMinutes), left % 60));
}

void MarketSignBoardView::SetTimer(int remaining, std::function<void()> onInterval, std::function<void()> onComplete) {
    timerDispose_.Set({});
    // The first tick comes at once with count 0. With remaining = 2 the values are 2, 1, 0, and
    // the -1 of the fourth tick ends the stream, so the time-up text follows one second after 0. A
    // negative remaining completes on the first tick without calling onInterval.
    timerDispose_.Set(engine::rx::Timer(0.0, 1.0)
                          .Select([remaining](std::int64_t ticks) { return remaining - static_cast<int>(ticks); })
                          .TakeWhile([](int value) { return value >= 0; })
                          .Subscribe(
                              [this, onInterval](int value) {
                                  SetTime(value);
                                  if (onInterval) onInterval();
                              },
                              [this, onComplete] {
                                  ShowText(ScriptLocalization::UI::MarketingTastingTimeUp());
                                  if (onComplete) onComplete();
                              }));
}

void MarketSignBoardView::CancelTasting() {
    timerDispose_.Set({});
    ShowText(ScriptLocalization::UI::MarketingTastingTimeUp());
}

void MarketSignBoardView::ShowText(const std::string& text) {
    if (auto* label = remainTimeText.get()) label->text = text;
}

}  // namespace popshop
