// The mini-game's scenes built in code: the mini-game screen, its extra-play video offer and the
// notice of the locked mini-game; and what the mini-game registers.
#pragma once
#include "engine/core/Scene.h"

namespace popshop {

void BuildMiniGameScene(engine::Scene& scene);
void BuildWatchMovieMiniGameScene(engine::Scene& scene);
void BuildMiniGameNotReleasedScene(engine::Scene& scene);

// The mini-game's scenes and templates, and its answer to the shell (the footer's locked tab
// opens the notice).
void RegisterMiniGame();

}  // namespace popshop
