// Exit confirmation: close by back or close, quit by exit.
#include "shell/ApplicationExitConfirmDialogManager.h"

#include "core/BehaviourExtensions.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/rx/OwnerStreams.h"
#include "shell/TransitionManager.h"

namespace popshop {

void ApplicationExitConfirmDialogManager::ShowDialog() {
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::ApplicationExitConfirmDialog,
                                                    SceneType::ManualUnloadOnly);
}

void ApplicationExitConfirmDialogManager::Start() {
    DialogClosing::OnFirstClick(*this, backButton.Merge(closeButton), [this] {
        // OnHide is handed over as the callback of the close, so the scene is not unloaded
        // directly by the click.
        DialogClosing::Close(*this, transform().parent(), backgroundAnimator, {}, [this] { OnHide(); });
    });
    // Exit stands outside the first-click limit that back and close share; AddTo ties the
    // subscription to this component.
    exitButton.Subscribe([this](engine::Unit) { OnExit(); }).AddTo(*this);
}

void ApplicationExitConfirmDialogManager::OnHide() {
    // The frame's wait lets the closing callback return before the scene that holds this component
    // goes. The inner lambda captures nothing, so it does not depend on this object.
    BehaviourExtensions::CallWaitForOneFrame(*this, [] {
        TransitionManager::Instance().UnloadScene(GameScenes::ApplicationExitConfirmDialog);
    });
}

void ApplicationExitConfirmDialogManager::OnExit() {
    engine::Log::Info("the player quits from the exit confirmation");
    engine::Application::Quit();
}

}  // namespace popshop
