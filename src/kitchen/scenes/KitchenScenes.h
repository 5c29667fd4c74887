// The kitchen's scenes built in code: the kitchen itself (Main), the call dialog of a bulk order
// (BulkOrderTelephone) and the automatic cooker's four dialogs (AutomaticCookingMovie to
// AutomaticCookingCaution).
#pragma once

#include "engine/core/Scene.h"

namespace popshop {

void BuildKitchenScene(engine::Scene& scene);
void BuildBulkOrderTelephoneScene(engine::Scene& scene);
void BuildAutoCookDialogScene(engine::Scene& scene);
void BuildAutoCookProgressScene(engine::Scene& scene);
void BuildAutoCookCompleteScene(engine::Scene& scene);
void BuildAutoCookCautionScene(engine::Scene& scene);

// Registers the scenes above (Main in place of the shell's placeholder frame).
void RegisterKitchenScenes();

}  // namespace popshop
