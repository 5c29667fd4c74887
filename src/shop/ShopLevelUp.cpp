// The level-up dialog's opening, record change and close.
#include "shop/ShopLevelUp.h"

#include <algorithm>

#include "core/BehaviourExtensions.h"
#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "core/ProductData.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/CompositeFormat.h"
#include "services/QuenlorAnalyticsManager.h"
#include "shell/BrotherConversation.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"
#include "shop/HeartMeter.h"
#include "shop/ShopLevelData.h"
#include "shop/UpdateDialog.h"

namespace popshop {

// Level and callback travel through the local cache, and both must be there before the scene
// loads, because Start and RunOpenerCallback fetch them by tag.
void ShopLevelUp::ShowDialog(int level, std::function<void()> onComplete) {
    LocalCacheManager::Save<int>(DataTag, level);
    LocalCacheManager::Save<std::function<void()>>(CallbackTag, std::move(onComplete));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::StoreLevel, SceneType::Default);
}

// Gathers the lines, recipe and achievement of the level, then changes and saves the record before
// the close button is wired, so the grant does not depend on that tap.
void ShopLevelUp::Start() {
    shopLevel_ = LocalCacheManager::Load<int>(DataTag);
    auto& sheets = SpreadsheetDataManager::Instance();
    // Several script rows can carry the level as their id. They are copied in sheet order, because
    // the talk starts after the dialog.
    for (const auto& row : sheets.GetBaseDataList<BrotherScriptData>(Const::ScriptDataSheet))
        if (row->id == shopLevel_) conversation_.push_back(*row);
    std::shared_ptr<ProductData> recipe;
    // The first product row of the level wins. With none, recipe stays null, its name is shown
    // empty and nothing is granted.
    for (const auto& row : sheets.GetBaseDataList<ProductData>(Const::ProductDataSheet))
        if (row->shopLevel == shopLevel_) {
            recipe = row;
            break;
        }

    if (auto* text = shopLevelText.get()) text->SetText(std::to_string(shopLevel_));
    QuenlorAnalyticsManager::DesignEvent("Stage", "Level", engine::Format("{0}", shopLevel_), false, "");
    std::string achievement;
    for (const auto& row : sheets.GetBaseDataList<ShopLevelData>(Const::ShopLevelDataSheet))
        if (row->shopLevel == shopLevel_) {
            achievement = row->Achievement();
            break;
        }
    if (auto* text = achievementText.get()) text->SetText(achievement);
    if (auto* text = recipeNameText.get()) text->SetText(recipe ? recipe->Name() : "");

    GameData& data = GameDataManager::GameData();
    data.ViewedShopLevel = shopLevel_;
    data.OrderConditionCount = 0;
    if (recipe) {
        // A recipe already owned stays once; the day's count rises either way.
        if (std::find(data.MyRecipes.begin(), data.MyRecipes.end(), recipe->id) == data.MyRecipes.end())
            data.MyRecipes.push_back(recipe->id);
        ++data.DailyRecipeGetCount;
    }
    GameDataManager::SaveGameData();
    // The gauge gets the level just saved, and the step is skipped where no gauge exists.
    if (HeartMeter::ExistsInstance()) HeartMeter::Instance().SetShopLevel(data.ViewedShopLevel, true);

    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            // The last argument captures copies and not this, since what follows the close
            // outlives the dialog.
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::StoreLevel,
                                      [level = shopLevel_, rows = conversation_] { AfterClose(level, rows); });
        });
    if (auto* summary = summaryObject.get()) {
        summary->SetActive(false);
        // The dialog can close within the delay, so the timer holds a handle and looks again
        // before showing the object.
        engine::Handle<engine::GameObject> handle(*summary);
        BehaviourExtensions::CallWaitForSeconds(*this, SummaryDelaySeconds, [handle] {
            if (auto* object = handle.get()) object->SetActive(true);
        });
    }
}

void ShopLevelUp::AfterClose(int level, std::vector<BrotherScriptData> conversation) {
    auto finish = [level] {
        // At MaxShopLevel the opener's callback is handed to the update notice; at other levels it
        // runs directly.
        if (level == Const::MaxShopLevel)
            UpdateDialog::ShowDialog(RunOpenerCallback);
        else
            RunOpenerCallback();
    };
    if (conversation.empty())
        finish();
    else
        BrotherConversation::Open(std::move(conversation), finish);
}

void ShopLevelUp::RunOpenerCallback() {
    auto callback = LocalCacheManager::Load<std::function<void()>>(CallbackTag, {});
    // Removed before the call: a callback that opens this dialog again stores its own under the
    // same tag, and a later removal would delete that one.
    LocalCacheManager::Remove(CallbackTag);
    if (callback) callback();
}

}  // namespace popshop
