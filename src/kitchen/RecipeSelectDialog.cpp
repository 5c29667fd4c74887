// Opening the recipe list.
#include "kitchen/RecipeSelectDialog.h"

#include "core/Const.h"
#include "core/LocalCacheManager.h"
#include "shell/TransitionManager.h"

namespace popshop {

void RecipeSelectDialog::ShowDialog(ProductViewType type, std::function<void()> onClose) {
    LocalCacheManager::Save<ProductViewType>(Const::ProductViewTypeTag, type);
    LocalCacheManager::Save<std::function<void()>>(CallbackTag, std::move(onClose));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::Recipe, SceneType::Default);
}

}  // namespace popshop
