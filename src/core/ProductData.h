// Master rows of a popcorn flavour (worksheet "ProductData") and of a quality grade ("RarityData"):
// prices per grade, materials per portion, the resource name of the flavour's icons and package.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ProductStockData.h"

namespace engine {
struct ObjectTemplate;
}

namespace popshop {

class ProductData {
public:
    int id = 0;
    std::string name;
    int shopLevel = 0;  // Const::SpecialShopLevel: the recipe comes from the shop instead
    int price = 0;
    int volume = 0;
    std::string text;
    int material1Id = 0;  // counted against the player's corn seed
    int material2Id = 0;
    int material3Id = 0;  // Const::NotSetMaterialId when the recipe has two materials
    int material1Count = 0;
    int rarity1Price = 0, rarity2Price = 0, rarity3Price = 0, rarity4Price = 0, rarity5Price = 0, rarity6Price = 0;
    std::string prefabName;

    using MaterialAmount = std::pair<int, int>;  // (material id, amount)

    ProductData() = default;
    // A copy of a row's columns with its material list built for `value` portions.
    ProductData(const ProductData& productData, int value);
    ProductData(const ProductData&) = default;
    ProductData& operator=(const ProductData&) = default;

    std::string Name() const;  // "Item/ProductName{0:0000}" in the current language
    std::string Text() const;  // "Item/ProductText{0:0000}"

    // Materials for the amount last set (one portion when none was set yet).
    // A copy: a list handed out keeps its values when the amount changes later.
    std::vector<MaterialAmount> MaterialList();
    // Rebuilds the list for `value` portions: (material1Id, value × material1Count),
    // (material2Id, value), (material3Id, value).
    void ChangeAmount(int value);
    int GetMaterialCount();
    // Sale price of one unit of a grade; std::out_of_range naming "rarity" for a non-grade.
    int GetRarityPrice(ProductRarity rarity) const;

    // Resource paths of the flavour's templates; an empty prefabName stands for "package_salt".
    std::string IconPrefabPath() const { return "PopcornIcons/" + PrefabNameOrDefault(); }
    std::string LargePrefabPath() const { return "PopcornLargeIcons/" + PrefabNameOrDefault(); }
    std::string MarketPrefabPath() const { return "Popcorns/" + PrefabNameOrDefault(); }
    std::string ToppingPrefabPath() const { return "PopcornToppings/" + PrefabNameOrDefault(); }
    // The templates at those paths, loaded again on each call; null when the resource is missing.
    const engine::ObjectTemplate* GetIconPrefab() const;
    const engine::ObjectTemplate* GetLargePrefab() const;
    const engine::ObjectTemplate* GetMarketPrefab() const;
    const engine::ObjectTemplate* GetToppingData() const;

private:
    std::string PrefabNameOrDefault() const { return prefabName.empty() ? "package_salt" : prefabName; }

    std::vector<MaterialAmount> materialList_;
    bool materialListBuilt_ = false;
};

void from_json(const nlohmann::json& row, ProductData& data);

class RarityData {
public:
    int id = 0;
    float bulkOrderBonus = 0.f;
    std::string text;

    std::string Text() const;  // "Item/RarityText{0:0000}"
    ProductRarity Rarity() const { return static_cast<ProductRarity>(id); }
};

void from_json(const nlohmann::json& row, RarityData& data);

}  // namespace popshop
