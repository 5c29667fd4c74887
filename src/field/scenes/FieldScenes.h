// The corn field's and the storage tanks' scenes, built in code, and their registration.
#pragma once
#include "engine/core/Scene.h"

namespace popshop {

void BuildCornFieldScene(engine::Scene& scene);
void BuildReinforcementScene(engine::Scene& scene);
void BuildReinforcementDetailScene(engine::Scene& scene);
void BuildProductManagementScene(engine::Scene& scene);
void BuildPopcornDescriptionScene(engine::Scene& scene);
void BuildTastingScene(engine::Scene& scene);

// The scenes above, the field's object templates and the footer's ripe-corn answer.
void RegisterFieldScenes();

}  // namespace popshop
