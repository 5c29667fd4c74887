// The information dialog (scene Information), opened from the header: two tabs on one scroll
// view. The shop tab sums up the progress (days, popcorn sold, coins earned, the shop level with
// its hearts and achievement, the customise level, the automatic cooker from its level on) and
// lists the popcorn and materials held; the record tab lists one row per shop level and the
// tutorials, each replaying its conversation. It writes nothing.
//
// A product's amount is the units held: one per shelf entry (whatever its Stock field) plus the
// units in its flavour's tanks. A material without a "ShopData" row is left out (logged), and a
// worksheet without rows leaves the texts it would fill empty.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "shell/BrotherScriptData.h"
#include "shell/DialogClosing.h"
#include "shop/ShopHistoryItemView.h"
#include "shop/ShopLevelData.h"

namespace popshop {

class Information : public engine::Component {
public:
    static inline const std::string shopLevelFormat = "Lv.{0}";
    static inline const std::string progressFormat = "{0}/{1}";
    static constexpr double PlayThrottleSeconds = 1.0;
    static constexpr std::size_t AutoCookRowAfterLevel = 6;  // index in the level list

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::ui::Button> shopInfoButton, recordButton;
    engine::Handle<engine::GameObject> shopInfoEnabled, recordEnabled;
    engine::Handle<engine::ui::ScrollRect> scrollRect;
    engine::Handle<engine::ui::RectTransform> shopInfoObject, recordObject;
    engine::Handle<engine::Transform> historyTarget, productTarget, materialTarget;
    const engine::ObjectTemplate* historyPrefab = nullptr;   // a ShopHistoryItemView row
    const engine::ObjectTemplate* productPrefab = nullptr;   // a HasProductItemView row
    const engine::ObjectTemplate* materialPrefab = nullptr;  // a HasMaterialItemView row
    engine::Handle<engine::ui::Text> totalDayText, totalSalesText, totalCoinText, achievementText, shopLevelText,
        progressText, shopCustomizeLevelText, shopCustomizeProgressText, autoCookLevelText, autoCookProgressText;
    engine::Handle<engine::GameObject> autoCookLevelObject, autoCookProgressObject;

    // Units held per flavour id: each shelf entry counts 1, each tank its total.
    static std::map<int, int> HeldProducts(const GameData& data);

    void SetHistory(const ShopLevelData& levelData, const std::vector<BrotherScriptData>& scripts, bool unreleased);
    void SetHistory(const std::string& text, const std::vector<BrotherScriptData>& scripts);
    ShopHistoryItemView* CreateItemView();
    void SetScript(ShopHistoryItemView& row, const std::vector<BrotherScriptData>& scripts);
    void SelectTab(bool shopTab);

protected:
    void Start() override;

private:
    void SetShopTexts(const GameData& data, const std::vector<std::shared_ptr<ShopLevelData>>& levels);
    void SetRecord(const GameData& data, const std::vector<std::shared_ptr<ShopLevelData>>& levels);
    void SetProducts(const GameData& data);
    void SetMaterials(const GameData& data);

    bool isOdd_ = false;
};

}  // namespace popshop
