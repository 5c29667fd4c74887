// The shell's scenes built in code, and the one call that registers everything the game needs
// before its first scene: scenes, object templates and the start-up hook.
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
    HeartMeter* heart = nullptr;
};
// The canvas of a main screen with its header (wallet, heart gauge) and footer; `stage` adds
// what lies under the bars first.
MainScreenBars BuildMainScreenBars(engine::Scene& scene, std::function<void(engine::ui::RectTransform&)> stage = {});

void BuildTitleScene(engine::Scene& scene);
// One of the six footer screens: header, wallet, footer and an empty stage for its subsystem.
void BuildMainScreenFrame(engine::Scene& scene, GameScenes screen);
void BuildSettingsDialogScene(engine::Scene& scene);
void BuildHowToPlayScene(engine::Scene& scene);
void BuildExitConfirmScene(engine::Scene& scene);
void BuildConversationScene(engine::Scene& scene);
void BuildCoinGetScene(engine::Scene& scene);
void BuildMiniGameNotReleasedScene(engine::Scene& scene);
void BuildMissionScene(engine::Scene& scene);

void RegisterGame();

}  // namespace popshop
