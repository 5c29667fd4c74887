/*
 * Hands a shop row and a close callback to a dialog in another scene by way of the local cache.
 * ShowDialog saves both before it loads the scene, because the dialog's Start reads the row from
 * there. The callback is fetched only at the first close tap.
 */
#include "shop/ShopItemExchangeView.h"

#include "core/LocalCacheManager.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"

namespace popshop {

void ShopItemExchangeView::ShowDialog(std::shared_ptr<ShopData> shopData, std::function<void()> onClose) {
    LocalCacheManager::Save<std::shared_ptr<ShopData>>(ShopDataTag, std::move(shopData));
    LocalCacheManager::Save<std::function<void()>>(CloseCallbackTag, std::move(onClose));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::ExchangeAchievement, SceneType::Default);
}

void ShopItemExchangeView::Start() {
    const auto row = LocalCacheManager::Load<std::shared_ptr<ShopData>>(ShopDataTag, nullptr);
    // The local pointer keeps the row alive for the rest of Start, so the cache entry can go at
    // once.
    LocalCacheManager::Remove(ShopDataTag);
    if (row) {
        if (auto* t = name.get()) t->SetText(row->Name());
        if (auto* target = iconTarget.get()) row->ShowPrefabIn(*target);
    }
    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            auto callback = LocalCacheManager::Load<std::function<void()>>(CloseCallbackTag, {});
            // The callback runs before the scene starts to close, so its effects are in place by
            // then.
            if (callback) callback();
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::ExchangeAchievement);
        });
}

}  // namespace popshop
