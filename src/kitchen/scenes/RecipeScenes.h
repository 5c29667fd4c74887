// The scenes of the cooking road: the recipe list, the recipe detail, the cooking result and the
// pan mini-game's explanation.
#pragma once

#include "engine/core/Scene.h"

namespace popshop {

void BuildRecipeScene(engine::Scene& scene);
void BuildRecipeChoiceScene(engine::Scene& scene);
void BuildCookingResultsScene(engine::Scene& scene);
void BuildFryingPanExplanationScene(engine::Scene& scene);

}  // namespace popshop
