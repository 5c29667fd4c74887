// The bulk-order dialogs built in code: the order with its three item slots (BulkOrder), the
// thanks of a delivery (BulkOrderAchievement) and the cancel confirmation (BulkOrderCancel).
#pragma once
#include "engine/core/Scene.h"

namespace popshop {

void BuildBulkOrderScene(engine::Scene& scene);
void BuildBulkOrderAchievementScene(engine::Scene& scene);
void BuildBulkOrderCancelScene(engine::Scene& scene);
// The three scenes by their names.
void RegisterBulkOrderScenes();

}  // namespace popshop
