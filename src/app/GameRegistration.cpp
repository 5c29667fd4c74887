// The game put together: the shell first, then the subsystems, which fill in the shell's hooks.
#include "app/GameRegistration.h"

#include "field/scenes/FieldScenes.h"
#include "kitchen/scenes/CookingScene.h"
#include "market/MarketRegistration.h"
#include "minigame/scenes/MiniGameScenes.h"
#include "shell/scenes/ShellScenes.h"
#include "shop/scenes/ShopScenes.h"

namespace popshop {

void RegisterGame() {
    RegisterShell();
    RegisterShop();
    RegisterFieldScenes();
    RegisterKitchen();
    RegisterMarket();
    RegisterMiniGame();
}

}  // namespace popshop
