// The mini-game's scenes built in code so far: the notice of the locked mini-game.
#pragma once
#include "engine/core/Scene.h"

namespace popshop {

void BuildMiniGameNotReleasedScene(engine::Scene& scene);

// The mini-game's scenes and its answer to the shell (the footer's locked tab opens the notice).
void RegisterMiniGame();

}  // namespace popshop
