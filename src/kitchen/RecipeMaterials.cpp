// A recipe's needs against the record's corn seed and materials.
#include "kitchen/RecipeMaterials.h"

#include "core/Const.h"
#include "core/SpreadsheetDataManager.h"
#include "core/TransformExtensions.h"
#include "engine/core/Object.h"
#include "shop/ShopData.h"

namespace popshop {

// Compares the amounts a recipe's material list asks for with what the save data holds, and fills
// icon slots. Check reads the corn from its own counter and looks the other entries up by id
// through OwnedAmount. ShowMaterialIcon finds a material's template in the shop sheet and hands it
// to ShowIcon.
int RecipeMaterials::OwnedAmount(const GameData& data, int materialId) {
    for (const MaterialData& owned : data.Material)
        if (owned.Id == materialId) return owned.Amount;
    return 0;
}

MaterialCheck RecipeMaterials::Check(const GameData& data, ProductData& recipe) {
    const auto list = recipe.MaterialList();
    MaterialCheck check;
    check.corn = data.cornSeed >= list[0].second;
    check.material1 = OwnedAmount(data, list[1].first) >= list[1].second;
    // With two materials the first operand is already true, so list[2] is not read and All()
    // depends on corn and material1 alone.
    check.material2 = !HasThirdMaterial(recipe) || OwnedAmount(data, list[2].first) >= list[2].second;
    return check;
}

void RecipeMaterials::ShowIcon(engine::Transform* target, const engine::ObjectTemplate* icon) {
    if (!target) return;
    TransformExtensions::DestroyAllChildrens(*target);
    if (icon) engine::Object::Instantiate(*icon, target);
}

void RecipeMaterials::ShowMaterialIcon(engine::Transform* target, int materialId) {
    if (!target) return;
    for (const auto& row : SpreadsheetDataManager::Instance().GetBaseDataList<ShopData>(Const::ShopDataSheet))
        if (row->itemId == materialId) {
            // Without a template the target keeps its present children, since ShowIcon would empty
            // it.
            if (const engine::ObjectTemplate* icon = row->GetIconPrefab()) ShowIcon(target, icon);
            return;
        }
}

}  // namespace popshop
