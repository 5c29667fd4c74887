// The market's increase-customer reward button: shown when the advertising walkers can be
// called again, otherwise a panel counting down the minutes and seconds until then.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/rx/Observable.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace popshop {

class IncreaseCustomerButtonView : public engine::Component {
public:
    static inline const std::string remainTimeFormat = "{0:D2}:{1:D2}";

    engine::Handle<engine::ui::Button> rewardButton;
    engine::Handle<engine::GameObject> DisableObject;  // shown while waiting, holds the countdown
    engine::Handle<engine::ui::Text> remainTimeText;

    // The reward button's clicks, ending when this view is destroyed.
    engine::Observable<engine::Unit> RewardButton();
    void SetButtonActive(bool active);
    // Minutes (not capped) and seconds of max(0, seconds).
    void SetTime(int seconds);
    // Counts down from `seconds` once a second; the button shows when it reaches 0.
    void ResetTimer(int seconds);

protected:
    void Awake() override;

private:
    engine::SerialDisposable timerDisposable_;
};

}  // namespace popshop
