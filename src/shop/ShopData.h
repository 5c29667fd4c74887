// A row of the "ShopData" worksheet: one item the shop offers (a material, a recipe or a pan),
// or a special row such as the storage tank that the tank screen sells.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
struct ObjectTemplate;
class Transform;
}

namespace popshop {

enum class ItemCategory { Material = 1, Recipe = 2, Pan = 3, Special = 9999 };
enum class ShopItemType { Consumable = 1, NonConsumable = 2 };

struct ShopData {
    int id = 0;
    int itemId = 0;
    std::string name;
    int price = 0;  // coins; for a recipe, the watched videos it needs. Screens write into it.
    std::string text;
    int category = 0;
    int consumeType = 0;
    std::string prefabName;
    int hide = 0;

    ItemCategory Category() const { return static_cast<ItemCategory>(category); }
    ShopItemType ConsumeType() const { return static_cast<ShopItemType>(consumeType); }
    bool IsHide() const { return hide == 1; }

    std::string Name() const;  // "Item/MaterialName{0:0000}" with the id
    std::string Text() const;  // "Item/MaterialText{0:0000}"
    // The item's picture template "Materials/" + prefabName ("salt" when empty); null when missing.
    std::string PrefabPath() const { return "Materials/" + (prefabName.empty() ? std::string("salt") : prefabName); }
    const engine::ObjectTemplate* GetPrefab() const;
    // Its small icon "MaterialIcons/" + prefabName ("corn" when empty); null when missing.
    std::string IconPrefabPath() const { return "MaterialIcons/" + (prefabName.empty() ? std::string("corn") : prefabName); }
    const engine::ObjectTemplate* GetIconPrefab() const;
    // Empties `target` and puts a copy of the item's picture in it (nothing when it is missing).
    void ShowPrefabIn(engine::Transform& target) const;
};

void from_json(const nlohmann::json& row, ShopData& data);

}  // namespace popshop
