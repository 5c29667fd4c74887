// The level-up dialog (scene StoreLevel): shows the level reached, its achievement and the recipe
// that comes with it, raises the viewed shop level, grants the recipe, resets the bulk-order
// count, reports the level to analytics and saves; the heart gauge below refills from the new
// level's base. After its close the brothers talk about the level (when they have lines for it),
// at the top level the update notice follows, and then the opener's callback runs.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/BrotherScriptData.h"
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
    engine::Handle<engine::ui::Text> recipeNameText;
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::GameObject> summaryObject;  // achievement and recipe, revealed a second after opening

    // Stores the level and the callback (may be empty) and opens StoreLevel over the screen.
    static void ShowDialog(int level, std::function<void()> onComplete);

    int ShopLevel() const { return shopLevel_; }

protected:
    void Start() override;

private:
    // What follows the close: the conversation (if any), then at the top the update notice, then
    // the opener's callback. Static: the dialog's scene is gone by then.
    static void AfterClose(int level, std::vector<BrotherScriptData> conversation);
    static void RunOpenerCallback();

    int shopLevel_ = 0;
    std::vector<BrotherScriptData> conversation_;
};

}  // namespace popshop
