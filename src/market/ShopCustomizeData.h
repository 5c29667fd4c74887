// Rows of the three customisation worksheets: a decoration ("ShopCustomizeData": its category,
// the shop level it opens at, its price in customise coins and the points it gives), a customise
// level ("ShopCustomizeLevelData": the points it needs) and a bonus ("ShopCustomizeBonusData":
// from which customise level it adds how much to sales, customers or advertising walkers).
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "core/GameDataRecords.h"
#include "core/ShopCustomizeLevelData.h"

namespace engine {
struct ObjectTemplate;
}

namespace popshop {

enum class ShopCustomizeBonusCategory { Sales = 1, Customer = 2, AdWalker = 3 };

class ShopCustomizeData {
public:
    int id = 0;
    int level = 0;     // shop level from which it can be bought
    int category = 0;  // a ShopCustomizeCategory
    int price = 0;     // customise coins
    int point = 0;     // customise points it gives
    std::string prefabName;

    std::string Name() const;  // "Item/ShopCustomizeName{0:0000}"
    std::string Text() const;  // "Item/ShopCustomizeText{0:0000}"
    ShopCustomizeCategory Category() const { return static_cast<ShopCustomizeCategory>(category); }

    // "Signboard", "Decoration1", "Cart", "Stock", "Decoration2"; std::out_of_range naming
    // "category" for another value.
    static std::string GetCategoryString(ShopCustomizeCategory category);
    // "ShopCustomize/<category>_<prefabName>" and "ShopCustomizeIcons/<category>_<prefabName>".
    std::string PrefabPath() const;
    std::string IconPrefabPath() const;
    // The decoration placed on the stall and its picture for lists; null when missing.
    const engine::ObjectTemplate* GetPrefab() const;
    const engine::ObjectTemplate* GetIconPrefab() const;
};

struct ShopCustomizeBonusData {
    int id = 0;
    int level = 0;       // customise level from which the row applies
    int bonusLevel = 0;  // the grade the player is shown ("Lv.{0}")
    int category = 0;    // a ShopCustomizeBonusCategory
    int value = 0;

    ShopCustomizeBonusCategory Category() const { return static_cast<ShopCustomizeBonusCategory>(category); }
};

void from_json(const nlohmann::json& row, ShopCustomizeData& data);
void from_json(const nlohmann::json& row, ShopCustomizeBonusData& data);

}  // namespace popshop
