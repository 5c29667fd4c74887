// The header over a mini-game run: the score, the seconds left, and the big countdown of the
// last five seconds.
#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/ui/Text.h"

namespace popshop {

class HeaderView : public engine::Component {
public:
    static inline const char* const CountDownState = "CountDown";

    engine::Handle<engine::ui::Text> text;      // score
    engine::Handle<engine::ui::Text> timeText;  // seconds left
    engine::Handle<engine::Animator> countDownAnimator;
    engine::Handle<engine::ui::Text> countDownText;
    int count = 5;  // countdown steps

    void ChangeItemCount(int value);
    void ChangeTimeCount(float seconds);
    // Shows count, count - 1, ... 1, one a second, and hides the countdown a second after the last.
    void StartCountDown();

protected:
    void Awake() override;

private:
    engine::CompositeDisposable countDown_;
};

}  // namespace popshop
