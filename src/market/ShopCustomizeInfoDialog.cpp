// Level, points and bonuses of the customisation.
#include "market/ShopCustomizeInfoDialog.h"

#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/CompositeFormat.h"
#include "market/ShopCustomize.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"

namespace popshop {

// Shows the customise progress in a scene loaded on top of the current one. The caller has no
// instance to give its callback to, so ShowDialog leaves it in LocalCacheManager under
// CloseCallbackTag and the close handler picks it up there. Start reads the record once and fills
// the labels, so a change made while the dialog is open does not appear.
void ShopCustomizeInfoDialog::ShowDialog(std::function<void()> closeCallback) {
    // Stored before the load is requested, so the callback is in place whenever the new scene's
    // close button is pressed.
    LocalCacheManager::Save(CloseCallbackTag, std::move(closeCallback));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::CustomizationDetails, SceneType::Default);
}

void ShopCustomizeInfoDialog::Start() {
    const GameData& data = GameDataManager::GameData();
    auto show = [](const engine::Handle<engine::ui::Text>& handle, const std::string& text) {
        if (auto* label = handle.get()) label->SetText(text);
    };
    show(levelText, engine::Format("Lv.{0}", data.ShopCustomizeLevel));
    // Stays "--" at the highest level, where no row for level + 1 exists. At level 3 with 120
    // points and a level 4 row of 200, the label reads "120/200": the total so far, not the points
    // still lacking.
    std::string points = NoValue;
    for (const auto& row : SpreadsheetDataManager::Instance().GetBaseDataList<ShopCustomizeLevelData>(
             Const::ShopCustomizeLevelDataSheet))
        if (row->level == data.ShopCustomizeLevel + 1) {
            points = engine::Format("{0}/{1}", data.ShopCustomizePoint, row->point);
            break;
        }
    show(pointText, points);
    auto bonuses = ShopCustomize::GetBonusList(data.ShopCustomizeLevel);
    // Sales shows the value of the pair, the other two show the grade. A pair of (2, 15) reads
    // "+15" for sales but "Lv.2" for customers; 0 means no bonus yet and shows "--".
    const int sales = bonuses[ShopCustomizeBonusCategory::Sales].second;
    show(salesBonusText, sales == 0 ? NoValue : engine::Format("+{0}", sales));
    const int customer = bonuses[ShopCustomizeBonusCategory::Customer].first;
    show(customerBonusText, customer == 0 ? NoValue : engine::Format("Lv.{0}", customer));
    const int adWalker = bonuses[ShopCustomizeBonusCategory::AdWalker].first;
    show(adWalkerBonusText, adWalker == 0 ? NoValue : engine::Format("Lv.{0}", adWalker));

    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            auto callback = LocalCacheManager::Load<std::function<void()>>(CloseCallbackTag, std::function<void()>{});
            // The callback has been taken out by now, and the tag is cleared before it runs. If
            // the callback opens this dialog again, the one it stores is not wiped.
            LocalCacheManager::Remove(CloseCallbackTag);
            if (callback) callback();
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::CustomizationDetails);
        });
}

}  // namespace popshop
