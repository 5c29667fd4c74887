// The kitchen's object templates: the kernel and its effects, the screen strike, the pan models
// and icons ("Pans/", "MaterialIcons/") and every recipe's topping asset ("PopcornToppings/").
#pragma once

namespace popshop {

struct KitchenTemplatePaths {
    static inline const char* const Corn = "Cooking/Corn";
    static inline const char* const CornBurntEffect = "Cooking/CornBurntEffect";
    static inline const char* const CornSpillSeed = "Cooking/CornSpillSeed";
    static inline const char* const CornSpillPopped = "Cooking/CornSpillPopped";
    static inline const char* const PopcornStrike = "Cooking/PopcornStrike";
};

void RegisterCornTemplates();
void RegisterPanTemplates();
void RegisterToppingTemplates();
// All of the above.
void RegisterKitchenTemplates();

}  // namespace popshop
