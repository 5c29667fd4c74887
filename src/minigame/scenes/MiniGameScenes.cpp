// The mini-game's dialogs (the extra-play offer, the locked mini-game's notice) and what the
// mini-game registers.
#include "minigame/scenes/MiniGameScenes.h"

#include "engine/core/SceneManager.h"
#include "minigame/ScrollGameLockDialog.h"
#include "minigame/ScrollGameWatchVideoDialog.h"
#include "minigame/templates/ScrollGameTemplates.h"
#include "shell/ShellHooks.h"
#include "shell/scenes/DialogFrame.h"
#include "shell/scenes/ShellUi.h"

namespace popshop {

using namespace ui;

namespace {
// Builds the mini-game's two dialogs from code and registers the mini-game with the engine and the
// shell. Each builder asks for a shared dialog frame, adds the dialog's component to the frame's
// window, and then hands that component pointers to the widgets it works with. Registration ties
// scene names to the builders, so the widgets come into being only when a builder runs with a
// scene.
const engine::Color kBrown = Hex("#5a3212");
}

// Lays out two panels, the offer and the wait notice, in the same rectangle of the window. The
// dialog receives both panel objects, and neither is switched off here.
void BuildWatchMovieMiniGameScene(engine::Scene& scene) {
    DialogFrame frame = MakeDialogFrame(scene, "UI/ScrollGameVideoTitle", {580.f, 520.f}, 150);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<ScrollGameWatchVideoDialog>();
    dialog.backgroundAnimator = frame.backdrop;
    dialog.closeButton = &MakeButton(w, "CloseButton", "UI/Common/Icon_Close", "", {TopRight, {-6.f, -6.f}, {72.f, 72.f}});

    auto& offer = MakeRect(w, "WatchMovie", {Center, {0.f, -20.f}, {560.f, 420.f}});
    TermLabel(offer, "Message", "UI/ScrollGameVideoMessage", {Top, {0.f, -40.f}, {520.f, 110.f}}, 32, kBrown);
    dialog.playCountText = &Label(offer, "PlayCount", "", {Top, {0.f, -160.f}, {520.f, 56.f}}, 32, Hex("#e94f37"));
    auto& movie = TermButton(offer, "MovieButton", "UI/Common/Button_Red", "UI/ScrollGameVideoButton",
                             {Bottom, {0.f, 20.f}, {300.f, 100.f}});
    dialog.movieButton = &movie;
    // The whole panel is handed over, so one switch covers its message, play count and button
    // together.
    dialog.watchMovieObject = &offer.gameObject();

    auto& wait = MakeRect(w, "Wait", {Center, {0.f, -20.f}, {560.f, 420.f}});
    TermLabel(wait, "Message", "UI/ScrollGameVideoNoMore", {Top, {0.f, -40.f}, {520.f, 110.f}}, 32, kBrown);
    dialog.timeLimitText = &Label(wait, "TimeLimit", "", {Top, {0.f, -160.f}, {520.f, 56.f}}, 32, Hex("#e94f37"));
    dialog.closeButton2 = &TermButton(wait, "CloseButton2", "UI/Common/Button_Green", "UI/CommonClose",
                                      {Bottom, {0.f, 20.f}, {240.f, 96.f}});
    dialog.waitObject = &wait.gameObject();
}

void BuildMiniGameNotReleasedScene(engine::Scene& scene) {
    const engine::Vector2 size{560.f, 440.f};
    DialogFrame frame = MakeDialogFrame(scene, "UI/ScrollGameLockTitle", size, 150);
    auto& w = *frame.window;
    auto& dialog = w.gameObject().AddComponent<ScrollGameLockDialog>();
    dialog.backgroundAnimator = frame.backdrop;
    // The text starts empty and the dialog gets a pointer to it, unlike the title, whose term is
    // fixed here.
    dialog.messageText = &Label(w, "Message", "", {Center, {0.f, 20.f}, {500.f, 100.f}}, 36, kBrown);
    dialog.closeButton = &TermButton(w, "CloseButton", "UI/Common/Button_Green", "UI/CommonOK", {Bottom, {0.f, 30.f}, {240.f, 96.f}});
}

void RegisterMiniGame() {
    RegisterScrollGameTemplates();
    engine::SceneManager::RegisterScene(ToString(GameScenes::MiniGame), BuildMiniGameScene);
    engine::SceneManager::RegisterScene(ToString(GameScenes::WatchMovieMiniGame), BuildWatchMovieMiniGameScene);
    engine::SceneManager::RegisterScene(ToString(GameScenes::MiniGameNotReleased), BuildMiniGameNotReleasedScene);
    // The lambda captures nothing, so the hook depends on no object's lifetime.
    ShellHooks::Get().showScrollGameLock = [] { ScrollGameLockDialog::ShowDialog(); };
}

}  // namespace popshop
