// Opening a recipe's detail.
#include "kitchen/RecipeDetailView.h"

#include "core/LocalCacheManager.h"
#include "shell/TransitionManager.h"

namespace popshop {

void RecipeDetailView::ShowDialog(std::function<void()> onClose) {
    LocalCacheManager::Save<std::function<void()>>(CallbackTag, std::move(onClose));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::RecipeChoice, SceneType::Default);
}

}  // namespace popshop
