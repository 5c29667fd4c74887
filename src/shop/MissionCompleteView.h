// The achievement dialog (scene MissionAchievement): names a collected mission's kind and shows
// its reward; its close runs the payment step the reward button handed over, so the reward is
// paid only when the player closes this dialog.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/DialogClosing.h"

namespace popshop {

class MissionCompleteView : public engine::Component {
public:
    static inline const std::string CloseTrigger = "CloseTrigger";

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::GameObject> normalMissionObject, dailyMissionObject, coinObject, shopCustomizeCoinObject;
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::ui::Text> coinText;

protected:
    void Start() override;

private:
    std::function<void()> payment_;
};

}  // namespace popshop
