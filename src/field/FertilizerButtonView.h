// The fertiliser button: the offer button while the offer is open, otherwise a rest look with
// the time left as "mm:ss", counting down once a second until the offer opens again.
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

class FertilizerButtonView : public engine::Component {
public:
    static inline const std::string TimeFormat = "{0:D2}:{1:D2}";

    engine::Handle<engine::ui::Button> rewardButton;
    engine::Handle<engine::GameObject> DisableObject;
    engine::Handle<engine::ui::Text> remainTimeText;

    engine::Observable<engine::Unit> RewardButton() const;
    // Exactly one of the offer button and the rest look is shown.
    void SetButtonActive(bool active);
    void SetTime(int seconds);
    // Shows the rest of `time` seconds and counts it down; the offer returns at 0.
    void ResetTimer(int time);

protected:
    void Awake() override;

private:
    engine::SerialDisposable timer_;
};

}  // namespace popshop
