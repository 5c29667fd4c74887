// The level-up dialog (scene StoreLevel): shows the level reached and its achievement, raises
// the viewed shop level and saves, refills the heart gauge below from the new level's base,
// and after its close runs the opener's callback. The recipe that comes with a level, the
// brothers' conversation and the top-level notice arrive with the shop.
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

class ShopLevelUp : public engine::Component {
public:
    static inline const std::string DataTag = "ShopLevelUpData";
    static inline const std::string CallbackTag = "ShopLevelUpCallback";
    static constexpr float SummaryDelaySeconds = 1.f;

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Text> shopLevelText;
    engine::Handle<engine::ui::Text> achievementText;
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::GameObject> summaryObject;  // revealed a second after opening

    // Stores the level and the callback (may be empty) and opens StoreLevel over the screen.
    static void ShowDialog(int level, std::function<void()> onComplete);

    int ShopLevel() const { return shopLevel_; }

protected:
    void Start() override;

private:
    int shopLevel_ = 0;
};

}  // namespace popshop
