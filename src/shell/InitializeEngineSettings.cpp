// The start-up hook.
#include "shell/InitializeEngineSettings.h"

#include "core/GameDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "shell/ApplicationExitConfirmDialogManager.h"
#include "shell/BackButtonManager.h"
#include "shell/ShellHooks.h"

namespace popshop {

// Builds the persistent root before anything else and throws when none comes back, so the settings
// and the record stay untouched without it.
void InitializeEngineSettings::Initialize() {
    engine::GameObject* root = engine::Object::Instantiate(RootTemplate);
    if (!root) throw std::runtime_error("the persistent root object \"" + RootTemplate + "\" is not registered");
    engine::Object::DontDestroyOnLoad(*root);

    BackButtonManager::Instance().SetGenericAction(ApplicationExitConfirmDialogManager::ShowDialog);
    engine::Application::SetTargetFrameRate(60);
    engine::Input::SetMultiTouchEnabled(false);

    GameData& data = GameDataManager::GameData();
    data.MoveAllWaitValue();
    // The steps run in list order and see the waiting values already moved in. One that throws
    // leaves the save below unreached, so neither its changes nor the moved values are written
    // here.
    for (const auto& step : ShellHooks::Get().startUpSteps) step.run(data);  // the kitchen's waiting stock
    GameDataManager::SaveGameData();
}

}  // namespace popshop
