// The first-visit explanation and its close.
#include "market/ShopCustomizeTutorialDialog.h"

#include "core/LocalCacheManager.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"

namespace popshop {

// Passes the close callback to the explanation scene through LocalCacheManager: ShowDialog saves
// it before loading, and the first click on the close button takes it out, runs it and closes the
// scene.
void ShopCustomizeTutorialDialog::ShowDialog(std::function<void()> callback) {
    LocalCacheManager::Save(CallbackTag, std::move(callback));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::CustomizeExplanation, SceneType::Default);
}

void ShopCustomizeTutorialDialog::Start() {
    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            auto callback = LocalCacheManager::Load<std::function<void()>>(CallbackTag, std::function<void()>{});
            // Removed before the call, so a callback saved anew during the call is kept.
            LocalCacheManager::Remove(CallbackTag);
            if (callback) callback();
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::CustomizeExplanation);
        });
}

}  // namespace popshop
