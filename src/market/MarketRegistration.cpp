// The market's templates, the title's shop front, the shop floor on the persistent root, and its
// answers to the tank screen below it.
#include "market/MarketRegistration.h"

#include "field/ProductManagement.h"
#include "market/BrotherPinkView.h"
#include "market/Market.h"
#include "market/TitleShopFront.h"
#include "market/templates/MarketTemplates.h"
#include "market/templates/PopcornPackageTemplates.h"
#include "market/templates/ShopFloorTemplate.h"
#include "shell/ShellHooks.h"

namespace popshop {

void RegisterMarket() {
    RegisterPopcornPackageTemplates();
    market::RegisterMarketTemplates();
    TitleShopFront::InstallTitleHooks();
    ShellHooks::Set<std::function<void(engine::GameObject&)>>(ShellHooks::Get().persistentParts, "market",
                                                               market::BuildShopFloor);
    // The tank screen pauses the shop floor and sends the pink brother to a tasting.
    ProductManagement::PauseMarket = [](bool pause) {
        if (Market::ExistsInstance()) Market::Instance().IsPause.SetValue(pause);
    };
    ProductManagement::StartTasting = [] {
        if (BrotherPinkView::ExistsInstance()) BrotherPinkView::Instance().StartTasting();
    };
}

}  // namespace popshop
