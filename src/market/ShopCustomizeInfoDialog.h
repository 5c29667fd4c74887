// The customise information (scene CustomizationDetails): the customise level, the points toward
// the next level and the three bonuses of the current level.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/DialogClosing.h"

namespace popshop {

class ShopCustomizeInfoDialog : public engine::Component {
public:
    static inline const std::string CloseCallbackTag = "ShopCustomizeInfoDialogCloseCallback";
    static inline const std::string NoValue = "--";

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::ui::Text> levelText, pointText, salesBonusText, customerBonusText, adWalkerBonusText;

    static void ShowDialog(std::function<void()> closeCallback);

protected:
    void Start() override;
};

}  // namespace popshop
