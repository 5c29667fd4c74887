// What a recipe's batch needs against what the player holds: entry 0 of the material list is
// corn seed, entries 1 and 2 one material each (entry 2 only for three-material recipes). The
// recipe list, the recipe detail and the cooking result share these rules.
#pragma once

#include <memory>

#include "core/GameData.h"
#include "core/ProductData.h"

namespace engine {
class Transform;
struct ObjectTemplate;
}

namespace popshop {

struct MaterialCheck {
    bool corn = false;
    bool material1 = false;
    bool material2 = false;
    bool All() const { return corn && material1 && material2; }
};

struct RecipeMaterials {
    static constexpr int ThreeMaterials = 3;

    // The amount of a material the player holds; 0 without an entry.
    static int OwnedAmount(const GameData& data, int materialId);
    static bool HasThirdMaterial(ProductData& recipe) { return recipe.GetMaterialCount() == ThreeMaterials; }
    static MaterialCheck Check(const GameData& data, ProductData& recipe);
    // Empties `target` and puts a copy of the template in it (only empties it without one).
    static void ShowIcon(engine::Transform* target, const engine::ObjectTemplate* icon);
    // The icon of the first "ShopData" row selling the material, under the emptied target.
    static void ShowMaterialIcon(engine::Transform* target, int materialId);
};

}  // namespace popshop
