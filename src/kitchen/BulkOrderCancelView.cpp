// The cancel confirmation: the reward given up, close or cancel.
#include "kitchen/BulkOrderCancelView.h"

#include <utility>

#include "core/LocalCacheManager.h"
#include "engine/base/CompositeFormat.h"
#include "kitchen/BulkOrder.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"

namespace popshop {

// Saves the opener's action in the cache and loads the confirmation scene, whose Start shows the
// cached order's reward and wires two buttons to one shared closing routine. Only the cancel
// button runs the saved action; both end by closing the scene.
void BulkOrderCancelView::ShowDialog(std::function<void()> onComplete) {
    LocalCacheManager::Save<std::function<void()>>(CallbackTag, std::move(onComplete));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::BulkOrderCancel, SceneType::Default);
}

void BulkOrderCancelView::Start() {
    if (const auto order = LocalCacheManager::Load<BulkOrder::OrderRow>(BulkOrderData::DataTag, nullptr)) {
        if (auto* t = coinText.get()) t->SetText(engine::Format("{0}", order->rewardCoin));
        if (auto* t = heartText.get()) t->SetText(engine::Format("{0}", order->rewardHeart));
    }
    // Whichever of close and cancel is tapped first is the only one that acts.
    auto close = [this](bool confirmed) {
        // Each button limits only its own clicks, so this shared flag is what stops a tap on the
        // second button while the dialog is already closing.
        if (std::exchange(closing_, true)) return;
        if (confirmed) {
            auto callback = LocalCacheManager::Load<std::function<void()>>(CallbackTag, {});
            // The action is removed from the cache before it runs, and it runs before the scene
            // starts to close.
            LocalCacheManager::Remove(CallbackTag);
            if (callback) callback();
        }
        DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::BulkOrderCancel);
    };
    if (auto* button = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*button), [close] { close(false); });
    if (auto* button = cancelButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*button), [close] { close(true); });
}

}  // namespace popshop
