// Everything the game registers before its first scene: the shell's scenes, the persistent
// root object and the start-up hook.
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "shell/InitializeEngineSettings.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/templates/DontDestroyObject.h"

namespace popshop {

// Ties scene names to the functions that build them, then registers the persistent object and the
// start-up hooks. Nothing is built here: a builder is passed as a function and gets its scene as
// an argument. A scene name comes from ToString of its GameScenes value, so loading must use the
// same names.
void RegisterGame() {
    using engine::SceneManager;
    SceneManager::RegisterScene(ToString(GameScenes::Title), BuildTitleScene);
    // Six screens share one builder. The lambda captures the screen by copy, because it runs after
    // the loop variable is gone, and BuildMainScreenFrame uses that value to choose the title and
    // colour.
    for (GameScenes screen : {GameScenes::Main, GameScenes::CornField, GameScenes::shopping, GameScenes::marketing,
                              GameScenes::ProductManagement, GameScenes::MiniGame})
        SceneManager::RegisterScene(ToString(screen),
                                    [screen](engine::Scene& scene) { BuildMainScreenFrame(scene, screen); });
    SceneManager::RegisterScene(ToString(GameScenes::SettingsDialog), BuildSettingsDialogScene);
    SceneManager::RegisterScene(ToString(GameScenes::HowToPlay), BuildHowToPlayScene);
    SceneManager::RegisterScene(ToString(GameScenes::ApplicationExitConfirmDialog), BuildExitConfirmScene);
    SceneManager::RegisterScene(ToString(GameScenes::Conversation), BuildConversationScene);
    SceneManager::RegisterScene(ToString(GameScenes::WatchMovieCoinGet), BuildCoinGetScene);
    SceneManager::RegisterScene(ToString(GameScenes::MiniGameNotReleased), BuildMiniGameNotReleasedScene);

    RegisterDontDestroyObject();
    // Hooks are stored under a name with the function to call; they do not run at this point.
    engine::StartupHooks::Register("InitializeEngineSettings", InitializeEngineSettings::Initialize);
    engine::StartupHooks::Register("InitializeEngineEditorChecker", InitializeEngineEditorChecker::Initialize);
}

}  // namespace popshop
