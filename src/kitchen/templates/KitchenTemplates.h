// The kitchen's object templates: the kernel and its effects, the screen strike, the pan models
// and icons ("Pans/", "MaterialIcons/"), every recipe's topping asset ("PopcornToppings/"), the
// icons of the bulk-order reward flight, the recipe row and the large flavour pictures.
#pragma once

namespace engine {
class Transform;
}

namespace popshop {

struct KitchenTemplatePaths {
    static inline const char* const Corn = "Cooking/Corn";
    static inline const char* const CornBurntEffect = "Cooking/CornBurntEffect";
    static inline const char* const CornSpillSeed = "Cooking/CornSpillSeed";
    static inline const char* const CornSpillPopped = "Cooking/CornSpillPopped";
    static inline const char* const PopcornStrike = "Cooking/PopcornStrike";
    static inline const char* const BulkOrderCoin = "Kitchen/BulkOrderCoin";
    static inline const char* const BulkOrderHeart = "Kitchen/BulkOrderHeart";
    static inline const char* const RecipeView = "Kitchen/RecipeView";
};

inline constexpr float RecipeRowWidth = 640.f, RecipeRowHeight = 180.f;

class BulkOrderAchievedEffect;
class CoinManager;
class HeartMeter;

void RegisterCornTemplates();
void RegisterPanTemplates();
void RegisterToppingTemplates();
void RegisterBulkOrderTemplates();
// The recipe list's row and the flavours' large pictures.
void RegisterRecipeTemplates();
// The reward flight's layer over a screen's canvas, its icon templates set.
BulkOrderAchievedEffect& BuildBulkOrderAchievedEffect(engine::Transform& canvas);
// Lets the screen's wallet and heart gauge (either may be missing) fly their bulk-order rewards on
// the effect; without it they book the reward with no flight.
void ConnectBulkOrderFlights(BulkOrderAchievedEffect& effect, CoinManager* wallet, HeartMeter* gauge);
// All of the above.
void RegisterKitchenTemplates();

}  // namespace popshop
