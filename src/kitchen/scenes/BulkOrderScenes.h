// The bulk-order dialogs built in code: the order with its three item slots (BulkOrder), the
// thanks of a delivery (BulkOrderAchievement) and the cancel confirmation (BulkOrderCancel).
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace popshop {

class BulkOrderCharacter;

// The callers' portraits, the same on the call and every bulk-order dialog; the record keeps an
// index into their list.
BulkOrderCharacter& AddBulkOrderCallers(engine::GameObject& object);

void BuildBulkOrderScene(engine::Scene& scene);
void BuildBulkOrderAchievementScene(engine::Scene& scene);
void BuildBulkOrderCancelScene(engine::Scene& scene);
// The three scenes by their names.
void RegisterBulkOrderScenes();

}  // namespace popshop
