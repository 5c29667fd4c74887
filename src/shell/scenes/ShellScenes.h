// The shell's scenes built in code, and the call that registers the shell's part of the game:
// its scenes, object templates and start-up hook (app/GameRegistration.h registers the rest).
#pragma once
#include <functional>

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "shell/GameScenes.h"

namespace popshop {

// The main screens' footer bar, and the band over it that they keep free for the banner strip
// (canvas units of the 750 x 1334 reference).
inline constexpr float FooterBarHeight = 170.f;
inline constexpr float BannerStripHeight = 64.f;

class UIVisibleController;
class HeartMeter;

// What a main screen's bars are built on and with.
struct MainScreenBars {
    engine::ui::RectTransform* canvas = nullptr;  // the screen's canvas; the bars are its last children
    UIVisibleController* visible = nullptr;       // shows and hides header and footer together
    HeartMeter* heart = nullptr;                  // the header's gauge, when the shop is in the game
};
// The canvas of a main screen with its header (with the shop's wallet and heart gauge) and
// footer; `stage` adds what lies under the bars first. With `gaugeFromRecord` wallet and gauge show
// the record and a full gauge offers the level-up by themselves.
MainScreenBars BuildMainScreenBars(engine::Scene& scene, std::function<void(engine::ui::RectTransform&)> stage = {},
                                   bool gaugeFromRecord = false);

void BuildTitleScene(engine::Scene& scene);
// One of the six footer screens: header, wallet, footer and an empty stage for its subsystem.
void BuildMainScreenFrame(engine::Scene& scene, GameScenes screen);
void BuildSettingsDialogScene(engine::Scene& scene);
void BuildHowToPlayScene(engine::Scene& scene);
void BuildExitConfirmScene(engine::Scene& scene);
void BuildConversationScene(engine::Scene& scene);

// The shell's scenes (title, the main screens still to come, its dialogs), the persistent root,
// the tutorial mask and the start-up hooks.
void RegisterShell();

}  // namespace popshop
