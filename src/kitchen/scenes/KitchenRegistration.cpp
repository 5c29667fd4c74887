// The kitchen's scenes registered by name.
#include "engine/core/SceneManager.h"
#include "kitchen/scenes/KitchenScenes.h"
#include "shell/GameScenes.h"

namespace popshop {

void RegisterKitchenScenes() {
    using engine::SceneManager;
    // Registered after the shell, so the kitchen replaces the shell's placeholder frame of Main.
    SceneManager::RegisterScene(ToString(GameScenes::Main), BuildKitchenScene);
    SceneManager::RegisterScene(ToString(GameScenes::BulkOrderTelephone), BuildBulkOrderTelephoneScene);
    SceneManager::RegisterScene(ToString(GameScenes::AutomaticCookingMovie), BuildAutoCookDialogScene);
    SceneManager::RegisterScene(ToString(GameScenes::AutomaticCookingConfirmation), BuildAutoCookProgressScene);
    SceneManager::RegisterScene(ToString(GameScenes::AutomaticCookingComplete), BuildAutoCookCompleteScene);
    SceneManager::RegisterScene(ToString(GameScenes::AutomaticCookingCaution), BuildAutoCookCautionScene);
}

}  // namespace popshop
