// The market's templates and scenes (the market screen, the shop customisation and its dialogs),
// the title's shop front, the shop floor on the persistent root, and its answers to the tank
// screen below it.
#include "market/MarketRegistration.h"

#include "field/ProductManagement.h"
#include "market/BrotherPinkView.h"
#include "market/Market.h"
#include "engine/core/SceneManager.h"
#include "market/TitleShopFront.h"
#include "market/scenes/MarketScenes.h"
#include "market/templates/MarketTemplates.h"
#include "market/templates/PopcornPackageTemplates.h"
#include "market/templates/ShopFloorTemplate.h"
#include "shell/ShellHooks.h"

namespace popshop {

void RegisterMarket() {
    RegisterPopcornPackageTemplates();
    market::RegisterMarketTemplates();
    RegisterCustomizeTemplates();
    using engine::SceneManager;
    SceneManager::RegisterScene(ToString(GameScenes::marketing), BuildMarketingScene);
    SceneManager::RegisterScene(ToString(GameScenes::Customize), BuildCustomizeScene);
    SceneManager::RegisterScene(ToString(GameScenes::CustomizationPurchase), BuildCustomizationPurchaseScene);
    SceneManager::RegisterScene(ToString(GameScenes::CustomizationDetails), BuildCustomizationDetailsScene);
    SceneManager::RegisterScene(ToString(GameScenes::CustomizeExplanation), BuildCustomizeExplanationScene);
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
