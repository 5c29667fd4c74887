// Registers the corn field's and the storage tanks' scenes and templates.
#include "field/scenes/FieldScenes.h"

#include "engine/core/SceneManager.h"
#include "field/templates/FieldTemplates.h"
#include "shell/GameScenes.h"

namespace popshop {

void RegisterFieldScenes() {
    using engine::SceneManager;
    field::RegisterFieldTemplates();
    SceneManager::RegisterScene(ToString(GameScenes::CornField), BuildCornFieldScene);
    SceneManager::RegisterScene(ToString(GameScenes::Reinforcement), BuildReinforcementScene);
    SceneManager::RegisterScene(ToString(GameScenes::ReinforcementDetail), BuildReinforcementDetailScene);
    SceneManager::RegisterScene(ToString(GameScenes::ProductManagement), BuildProductManagementScene);
    SceneManager::RegisterScene(ToString(GameScenes::PopcornDescription), BuildPopcornDescriptionScene);
    SceneManager::RegisterScene(ToString(GameScenes::Tasting), BuildTastingScene);
}

}  // namespace popshop
