// The market's scenes built in code: the market screen and the shop customisation screen with
// its three dialogs.
#pragma once

#include "engine/core/Scene.h"

namespace popshop {

// `marketing`: the stall seen from the street under the header and the footer.
void BuildMarketingScene(engine::Scene& scene);
// `Customize`: the stall's preview, the customise level and coins, the category tabs and lists.
void BuildCustomizeScene(engine::Scene& scene);
// `CustomizationPurchase`: a decoration's purchase or detail.
void BuildCustomizationPurchaseScene(engine::Scene& scene);
// `CustomizationDetails`: the customise level, points and bonuses.
void BuildCustomizationDetailsScene(engine::Scene& scene);
// `CustomizeExplanation`: the first visit's explanation.
void BuildCustomizeExplanationScene(engine::Scene& scene);

// The templates of a decoration entry and of a category's list.
void RegisterCustomizeTemplates();

}  // namespace popshop
