// Registers the corn field's and the storage tanks' scenes and templates, and the field's answer
// to the shell.
#include "field/scenes/FieldScenes.h"

#include "core/GameClock.h"
#include "core/GameDataManager.h"
#include "engine/core/SceneManager.h"
#include "field/SeedlingGrowth.h"
#include "field/templates/FieldTemplates.h"
#include "shell/GameScenes.h"
#include "shell/ShellHooks.h"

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
    // The footer's corn badge: the whole field is ripe.
    ShellHooks::Get().fieldRipe = [] {
        return SeedlingGrowth::AllRipe(GameDataManager::GameData().SeedlingDataList, GameClock::LocalNow());
    };
}

}  // namespace popshop
