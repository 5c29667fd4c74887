// The shop's dialog scenes built in code so far: the level-up, the rewarded-video offer and its
// failure notice, and the purchase dialog.
#pragma once
#include "engine/core/Scene.h"

namespace popshop {

void BuildStoreLevelScene(engine::Scene& scene);
void BuildWatchMovieCoinScene(engine::Scene& scene);
void BuildWatchMovieFailureScene(engine::Scene& scene);
void BuildPurchaseScene(engine::Scene& scene);

void RegisterShopScenes();

}  // namespace popshop
