// The run header's texts and its countdown.
#include "minigame/HeaderView.h"

#include <string>

#include "engine/base/CompositeFormat.h"
#include "engine/rx/FrameStreams.h"

namespace popshop {
namespace {

// The countdown is shown and hidden through the animator's own game object. The result is null
// when the handle has no target, so every caller checks it.
engine::GameObject* CountDownObject(const engine::Handle<engine::Animator>& animator) {
    auto* countdown = animator.get();
    return countdown ? &countdown->gameObject() : nullptr;
}

}  // namespace

void HeaderView::Awake() {
    // Ties the countdown's timers to this component's lifetime.
    countDown_.AddTo(*this);
    if (auto* object = CountDownObject(countDownAnimator)) object->SetActive(false);
}

void HeaderView::ChangeItemCount(int value) {
    if (auto* score = text.get()) score->SetText(std::to_string(value));
}

void HeaderView::ChangeTimeCount(float seconds) {
    // Rounds to whole seconds, so 12.7 reads "13".
    if (auto* time = timeText.get()) time->SetText(engine::Format("{0:0}", seconds));
}

void HeaderView::StartCountDown() {
    // Copied once, so a later change of `count` leaves a running countdown alone. With 5 steps, k
    // runs 0 to 4 and the label reads 5, 4, 3, 2, 1. Completion comes with the last tick, hence
    // the further one-second timer that keeps the "1" visible before hiding.
    const int steps = count;
    engine::Handle<HeaderView> self(*this);
    engine::rx::Timer(0.0, 1.0)
        .Take(steps)
        .Subscribe(
            [self, steps](std::int64_t k) {
                HeaderView* header = self.get();
                if (!header) return;
                engine::GameObject* object = CountDownObject(header->countDownAnimator);
                if (object) object->SetActive(true);
                if (auto* label = header->countDownText.get()) label->SetText(std::to_string(steps - k));
                // Time 0 replays the animation from its start for each number.
                if (auto* animator = header->countDownAnimator.get()) animator->Play(CountDownState, 0, 0.f);
            },
            [self] {
                HeaderView* header = self.get();
                if (!header) return;
                engine::rx::Timer(1.0)
                    .Subscribe([self](std::int64_t) {
                        if (HeaderView* h = self.get())
                            if (engine::GameObject* object = CountDownObject(h->countDownAnimator)) object->SetActive(false);
                    })
                    .AddTo(header->countDown_);
            })
        .AddTo(countDown_);
}

}  // namespace popshop
