// The locked mini-game notice, and what the mini-game registers.
#include "minigame/scenes/MiniGameScenes.h"

#include "engine/core/SceneManager.h"
#include "minigame/ScrollGameLockDialog.h"
#include "shell/ShellHooks.h"
#include "shell/scenes/DialogFrame.h"
#include "shell/scenes/ShellUi.h"

namespace popshop {

using namespace ui;

void BuildMiniGameNotReleasedScene(engine::Scene& scene) {
    const engine::Vector2 size{560.f, 440.f};
    DialogFrame frame = MakeDialogFrame(scene, "UI/ScrollGameLockTitle", size, 150);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<ScrollGameLockDialog>();
    dialog.backgroundAnimator = frame.backdrop;
    dialog.messageText = &Label(w, "Message", "", {Center, {0.f, 20.f}, {500.f, 100.f}}, 36, Hex("#5a3212"));
    dialog.closeButton = &TermButton(w, "CloseButton", "UI/Common/Button_Green", "UI/CommonOK", {Bottom, {0.f, 30.f}, {240.f, 96.f}});
}
void RegisterMiniGame() {
    engine::SceneManager::RegisterScene(ToString(GameScenes::MiniGameNotReleased), BuildMiniGameNotReleasedScene);
    ShellHooks::Get().showScrollGameLock = [] { ScrollGameLockDialog::ShowDialog(); };
}

}  // namespace popshop
