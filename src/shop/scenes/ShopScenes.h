// The shop's scenes built in code so far: the level-up and the update notice, the information
// screen, the rewarded-video offer and its failure notice, the purchase dialog, the coins-earned notice and the missions; and the shop's part of
// the header (wallet and heart gauge).
#pragma once
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace popshop {

void BuildStoreLevelScene(engine::Scene& scene);
void BuildUpdateScene(engine::Scene& scene);
void BuildInformationScene(engine::Scene& scene);
void BuildWatchMovieCoinScene(engine::Scene& scene);
void BuildWatchMovieFailureScene(engine::Scene& scene);
void BuildPurchaseScene(engine::Scene& scene);
void BuildCoinGetScene(engine::Scene& scene);
void BuildMissionScene(engine::Scene& scene);
void BuildShoppingScene(engine::Scene& scene);
void BuildShoppingExplanationScene(engine::Scene& scene);
void BuildExchangeAchievementScene(engine::Scene& scene);

class HeartMeter;
// Adds the wallet and the heart gauge to a main screen's header bar; returns the gauge.
HeartMeter* BuildHeaderWallet(engine::Transform& header, bool gaugeFromRecord);

// The shop's scenes and its answers to the shell: the recipe badge, the coins-earned dialog and
// the wallet, the shop level, the missions, the header's wallet and gauge, and the progress
// observer on the persistent root.
void RegisterShop();

}  // namespace popshop
