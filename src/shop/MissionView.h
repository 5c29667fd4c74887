// One row of the mission dialog: the mission's text, its progress bar and "current / target",
// the reward amount with its coin or customise-coin icon, and the collect button (or the greyed
// plate while the target is not reached, or the "done" mark once collected).
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shop/MissionData.h"

namespace popshop {

class MissionView : public engine::Component {
public:
    static inline const std::string progressFormat = "{0} / {1}";

    engine::Handle<engine::ui::Button> rewardButton;
    engine::Handle<engine::GameObject> disableObject, rewardedObject, coinFrame, coinObject, shopCustomizeCoinObject;
    engine::Handle<engine::ui::Text> coinText, missionText, progressText;
    engine::Handle<engine::ui::Slider> progressBar;

    // Clicks of the collect button, ending when the row is destroyed.
    engine::Observable<engine::Unit> RewardButton();
    // The row's reward and text (`specialText` when not empty) and the progress of `currentValue`.
    void SetData(const MissionData& data, int currentValue, const std::string& specialText = {});
    void SetButtonActive(bool active);
    void SetRewarded();
    void ChangeProgress(int goalValue, int currentValue);
};

}  // namespace popshop
