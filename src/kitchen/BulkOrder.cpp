// Opening the bulk-order dialog.
#include "kitchen/BulkOrder.h"

#include "core/Const.h"
#include "core/LocalCacheManager.h"
#include "shell/TransitionManager.h"

namespace popshop {

void BulkOrder::ShowDialog(std::function<void()> /*onComplete*/, std::function<void()> onAchieved,
                           std::function<void()> onCancel) {
    LocalCacheManager::Remove(Const::ProductViewTypeTag);
    LocalCacheManager::Save<std::function<void()>>(AchievedCallbackTag, std::move(onAchieved));
    LocalCacheManager::Save<std::function<void()>>(CancelCallbackTag, std::move(onCancel));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::BulkOrder, SceneType::Default);
}

}  // namespace popshop
