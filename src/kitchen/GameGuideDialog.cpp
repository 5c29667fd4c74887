// Opening and closing the pan mini-game's explanation.
#include "kitchen/GameGuideDialog.h"

#include "core/LocalCacheManager.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"

namespace popshop {

// Opens the explanation as an additive scene and passes the opener's action to it through the
// local cache, as the two share no object. The action is stored before the scene loads, so it is
// there when the dialog closes.
void GameGuideDialog::ShowDialog(std::function<void()> onClose) {
    LocalCacheManager::Save<std::function<void()>>(CallbackTag, std::move(onClose));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::FryingPanExplanation, SceneType::Default);
}

void GameGuideDialog::Start() {
    auto* close = closeButton.get();
    if (!close) return;
    DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
        DialogClosing::CloseScene(*this, &transform(), backgroundAnimator, GameScenes::FryingPanExplanation, [] {
            auto callback = LocalCacheManager::Load<std::function<void()>>(CallbackTag, {});
            // Removed before the call, so an action that opens the dialog again keeps its newly
            // stored callback.
            LocalCacheManager::Remove(CallbackTag);
            if (callback) callback();
        });
    });
}

}  // namespace popshop
