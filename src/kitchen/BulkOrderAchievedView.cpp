// The thanks dialog: the reward and bonus shown, the flights' start points handed on at its close.
#include "kitchen/BulkOrderAchievedView.h"

#include <utility>

#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "engine/base/CompositeFormat.h"
#include "kitchen/BulkOrder.h"
#include "kitchen/BulkOrderCharacter.h"
#include "kitchen/BulkOrderItems.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"

namespace popshop {

// Parks the opener's callback in the cache, loads the dialog scene, and lets Start pick up both
// the order row and the callback from there. The row must therefore still be cached when the scene
// starts. The first tap on the close button passes the icon positions to the callback and then
// closes the scene.
void BulkOrderAchievedView::ShowDialog(Callback onComplete) {
    LocalCacheManager::Save<Callback>(CallbackTag, std::move(onComplete));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::BulkOrderAchievement, SceneType::Default);
}

void BulkOrderAchievedView::Start() {
    const GameData& data = GameDataManager::GameData();
    // Without a cached order the labels and portrait keep what the scene gave them, and the close
    // button still works.
    if (const auto order = LocalCacheManager::Load<BulkOrder::OrderRow>(BulkOrderData::DataTag, nullptr)) {
        if (auto* t = heartText.get()) t->SetText(engine::Format("{0}", order->rewardHeart));
        if (auto* t = coinText.get()) t->SetText(engine::Format("{0}", order->rewardCoin));
        // The bonus is worked out from the completed products as they stand now, with the heart
        // reward as its factor.
        const int bonus = BulkOrder::CalcBonus(BulkOrderItems::Rarities(), data.CompletedProductList, order->rewardHeart);
        if (auto* t = bonusCoinText.get()) t->SetText(engine::Format("{0}", bonus));
        if (const auto text = BulkOrderItems::FindText(data.OrderTextId))
            if (auto* t = messageText.get()) t->SetText(text->ThanksText());
        if (auto* image = orderCharacterImage.get())
            image->sprite = BulkOrder::CallerPortrait(bulkOrderCharacter.get(), data.OrderIconIndex, true);
    }
    auto* button = closeButton.get();
    if (!button) return;
    DialogClosing::OnFirstClick(*this, OnClickAsObservable(*button), [this] {
        auto callback = LocalCacheManager::Load<Callback>(CallbackTag, {});
        // Taken out of the cache before it runs, so this callback is not left behind for a later
        // dialog.
        LocalCacheManager::Remove(CallbackTag);
        const auto* coin = coinIconTransform.get();
        const auto* heart = heartIconTransform.get();
        // The positions are read before the scene closes, while the icons still exist; a missing
        // icon is replaced by the dialog's own position.
        if (callback)
            callback(coin ? coin->position() : transform().position(), heart ? heart->position() : transform().position());
        DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::BulkOrderAchievement);
    });
}

}  // namespace popshop
