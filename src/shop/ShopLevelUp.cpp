// The level-up dialog's opening, record change and close.
#include "shop/ShopLevelUp.h"

#include "core/BehaviourExtensions.h"
#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "core/SpreadsheetDataManager.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"
#include "shop/HeartMeter.h"
#include "shop/ShopLevelData.h"

namespace popshop {

void ShopLevelUp::ShowDialog(int level, std::function<void()> onComplete) {
    LocalCacheManager::Save<int>(DataTag, level);
    LocalCacheManager::Save<std::function<void()>>(CallbackTag, std::move(onComplete));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::StoreLevel, SceneType::Default);
}

void ShopLevelUp::Start() {
    shopLevel_ = LocalCacheManager::Load<int>(DataTag);
    if (auto* text = shopLevelText.get()) text->SetText(std::to_string(shopLevel_));
    std::string achievement;
    for (const auto& row : SpreadsheetDataManager::Instance().GetBaseDataList<ShopLevelData>(Const::ShopLevelDataSheet))
        if (row->shopLevel == shopLevel_) {
            achievement = row->Achievement();
            break;
        }
    if (auto* text = achievementText.get()) text->SetText(achievement);

    GameData& data = GameDataManager::GameData();
    data.ViewedShopLevel = shopLevel_;
    data.OrderConditionCount = 0;
    GameDataManager::SaveGameData();
    if (HeartMeter::ExistsInstance()) HeartMeter::Instance().SetShopLevel(data.ViewedShopLevel, true);

    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::StoreLevel, [] {
                auto callback = LocalCacheManager::Load<std::function<void()>>(CallbackTag, {});
                LocalCacheManager::Remove(CallbackTag);
                if (callback) callback();
            });
        });
    if (auto* summary = summaryObject.get()) {
        summary->SetActive(false);
        engine::Handle<engine::GameObject> handle(*summary);
        BehaviourExtensions::CallWaitForSeconds(*this, SummaryDelaySeconds, [handle] {
            if (auto* object = handle.get()) object->SetActive(true);
        });
    }
}

}  // namespace popshop
