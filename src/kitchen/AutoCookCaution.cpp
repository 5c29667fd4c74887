// The cooker's discard warning.
#include "kitchen/AutoCookCaution.h"

#include <algorithm>

#include "core/LocalCacheManager.h"
#include "kitchen/AutoCookCompleteView.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"

namespace popshop {

// The dialog lives in a scene of its own, so its input travels through the cache under two tags.
// Both must be saved before the load, because Start reads them from there. In the pair, first
// holds all products and second those to be discarded.
void AutoCookCaution::ShowDialog(AutoCookProducts products, AutoCookProducts discards, std::function<void()> onClose) {
    LocalCacheManager::Save<ProductLists>(ProductsTag, {std::move(products), std::move(discards)});
    LocalCacheManager::Save<std::function<void()>>(CallbackTag, std::move(onClose));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::AutomaticCookingCaution, SceneType::Default);
}

void AutoCookCaution::Start() {
    lists_ = LocalCacheManager::Load<ProductLists>(ProductsTag, {});
    AutoCookCompleteView::ShowTiles(*this, popcorns, lists_.second, true);

    // Making room: the products stay pending and the tank screen replaces everything.
    if (auto* button = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*button), [] {
            // This path leaves for another screen, so the callback is dropped without being run.
            LocalCacheManager::Remove(CallbackTag);
            TransitionManager::Instance().LoadScene(GameScenes::ProductManagement);
        });
    if (auto* button = getButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*button), [this] {
            AutoCookProducts kept;
            // Keeps the products not listed as discards, in their order: A, B, C with B discarded
            // gives A, C.
            for (const auto& product : lists_.first)
                if (std::find(lists_.second.begin(), lists_.second.end(), product) == lists_.second.end()) kept.push_back(product);
            // Storing comes before the callback, so that the callback already finds the kept
            // products stored.
            AutoCookCompleteView::Store(kept);
            LocalCacheManager::RunAndRemove(CallbackTag);
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::AutomaticCookingCaution);
        });
}

}  // namespace popshop
