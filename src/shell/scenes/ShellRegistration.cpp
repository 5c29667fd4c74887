// What the shell registers before the first scene: the localisation tables, its scenes (the title,
// the main screens whose play is still to come, its dialogs), the persistent root object, the
// tutorial mask, the publisher layer's templates and the start-up hooks.
#include "engine/base/Localization.h"
#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "services/QuenlorManager.h"
#include "shell/InitializeEngineSettings.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/templates/DontDestroyObject.h"
#include "shell/templates/PublisherTemplates.h"
#include "shell/templates/TutorialMaskTemplate.h"

namespace popshop {

void RegisterShell() {
    using engine::SceneManager;
    try {
        if (engine::Localization::LoadTablesFromFolder(engine::Resources::root() / "localization").empty())
            engine::Log::Warning("no localisation tables: texts will be empty");
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("localisation tables unreadable: ") + e.what());
    }

    SceneManager::RegisterScene(ToString(GameScenes::Title), BuildTitleScene);
    SceneManager::RegisterScene(ToString(GameScenes::SettingsDialog), BuildSettingsDialogScene);
    SceneManager::RegisterScene(ToString(GameScenes::HowToPlay), BuildHowToPlayScene);
    SceneManager::RegisterScene(ToString(GameScenes::ApplicationExitConfirmDialog), BuildExitConfirmScene);
    SceneManager::RegisterScene(ToString(GameScenes::Conversation), BuildConversationScene);

    RegisterDontDestroyObject();
    RegisterTutorialMaskTemplate();
    engine::StartupHooks::Register("InitializeEngineSettings", InitializeEngineSettings::Initialize);
    engine::StartupHooks::Register("InitializeEngineEditorChecker", InitializeEngineEditorChecker::Initialize);
    // The publisher layer starts itself after the game's own start-up.
    RegisterPublisherTemplates();
    RegisterPublisher();
}

}  // namespace popshop
