// The shell's scenes built in code, and the one call that registers everything the game needs
// before its first scene: scenes, object templates and the start-up hook.
#pragma once
#include "engine/core/Scene.h"
#include "shell/GameScenes.h"

namespace popshop {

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
