// Opening and closing the mission dialog.
#include "shop/MissionManager.h"

#include "core/LocalCacheManager.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"

namespace popshop {

void MissionManager::ShowDialog(std::function<void()> onClose, std::function<void(bool)> onAchieved) {
    LocalCacheManager::Save<std::function<void()>>(CallbackTag, std::move(onClose));
    LocalCacheManager::Save<std::function<void(bool)>>(AchievedCallbackTag, std::move(onAchieved));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::Mission, SceneType::Default);
}

void MissionManager::Start() {
    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            LocalCacheManager::Remove(MissionDataTag);
            DialogClosing::CloseScene(*this, &transform(), backgroundAnimator, GameScenes::Mission, [] {
                auto callback = LocalCacheManager::Load<std::function<void()>>(CallbackTag, {});
                if (callback) callback();
                LocalCacheManager::Remove(CallbackTag);
                LocalCacheManager::Remove(AchievedCallbackTag);
            });
        });
    onAchieved_ = LocalCacheManager::Load<std::function<void(bool)>>(AchievedCallbackTag, {});
}

}  // namespace popshop
