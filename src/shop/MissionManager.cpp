// Opening the mission dialog.
#include "shop/MissionManager.h"

#include "core/LocalCacheManager.h"
#include "shell/TransitionManager.h"

namespace popshop {

void MissionManager::ShowDialog(std::function<void()> onClose, std::function<void(bool)> onAchieved) {
    LocalCacheManager::Save<std::function<void()>>(CallbackTag, std::move(onClose));
    LocalCacheManager::Save<std::function<void(bool)>>(AchievedCallbackTag, std::move(onAchieved));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::Mission, SceneType::Default);
}

}  // namespace popshop
