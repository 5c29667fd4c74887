// The game put together: the shell first, then the subsystems, which fill in the shell's hooks.
#include "app/GameRegistration.h"

#include "field/scenes/FieldScenes.h"
#include "kitchen/scenes/BulkOrderScenes.h"
#include "kitchen/scenes/CookingScene.h"
#include "market/MarketRegistration.h"
#include "market/ShopCustomizeCoinManager.h"
#include "minigame/scenes/MiniGameScenes.h"
#include "shell/scenes/ShellScenes.h"
#include "shop/MissionManager.h"
#include "shop/scenes/ShopScenes.h"

namespace popshop {

void RegisterGame() {
    RegisterShell();
    RegisterShop();
    RegisterFieldScenes();
    RegisterKitchen();
    RegisterBulkOrderScenes();
    RegisterMarket();
    RegisterMiniGame();
    // Mission rewards of customise coins count up on the market's counter when one is shown.
    MissionManager::addToCustomizeCounter = [](int coins) -> std::optional<int> {
        if (!ShopCustomizeCoinManager::ExistsInstance()) return std::nullopt;
        ShopCustomizeCoinManager& counter = ShopCustomizeCoinManager::Instance();
        counter.AddCoin(coins);
        return counter.OwnCoin();
    };
}

}  // namespace popshop
