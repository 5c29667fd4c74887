// Reading the customisation rows, their texts and their templates.
#include "market/ShopCustomizeData.h"

#include <stdexcept>

#include "core/JsonHelper.h"
#include "core/ScriptLocalization.h"
#include "engine/core/Resources.h"

namespace popshop {

// Turns worksheet rows into customisation records and derives their texts and templates. The
// from_json overloads fill the plain fields; after that the id leads to the translated name and
// text, while category and prefabName form the path under which a template is loaded. Nothing is
// kept between calls, so each one builds its key or path again.
std::string ShopCustomizeData::Name() const { return Translate(TermKeyWithId("Item/ShopCustomizeName", id)); }

std::string ShopCustomizeData::Text() const { return Translate(TermKeyWithId("Item/ShopCustomizeText", id)); }

std::string ShopCustomizeData::GetCategoryString(ShopCustomizeCategory category) {
    switch (category) {
        case ShopCustomizeCategory::Category1: return "Signboard";
        case ShopCustomizeCategory::Category2: return "Decoration1";
        case ShopCustomizeCategory::Category3: return "Cart";
        case ShopCustomizeCategory::Category4: return "Stock";
        case ShopCustomizeCategory::Category5: return "Decoration2";
    }
    // The category is a sheet number cast without a check, so a bad row fails only here, when a
    // path is first built from it.
    throw std::out_of_range("category: " + std::to_string(static_cast<int>(category)) + " is not a customise category");
}

std::string ShopCustomizeData::PrefabPath() const {
    // A Category3 row with prefabName "Red" gives "ShopCustomize/Cart_Red".
    return "ShopCustomize/" + GetCategoryString(Category()) + "_" + prefabName;
}

std::string ShopCustomizeData::IconPrefabPath() const {
    // Only the folder differs from PrefabPath, so a decoration and its icon must share the same
    // template name.
    return "ShopCustomizeIcons/" + GetCategoryString(Category()) + "_" + prefabName;
}

const engine::ObjectTemplate* ShopCustomizeData::GetPrefab() const { return engine::Resources::LoadTemplate(PrefabPath()); }

const engine::ObjectTemplate* ShopCustomizeData::GetIconPrefab() const {
    return engine::Resources::LoadTemplate(IconPrefabPath());
}

// nlohmann finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShopCustomizeData.
void from_json(const nlohmann::json& row, ShopCustomizeData& data) {
    ReadJsonField(row, "id", data.id);
    ReadJsonField(row, "level", data.level);
    ReadJsonField(row, "category", data.category);
    ReadJsonField(row, "price", data.price);
    ReadJsonField(row, "point", data.point);
    ReadJsonField(row, "prefabName", data.prefabName);
}

// Here the category number is read as a ShopCustomizeBonusCategory, so 3 means AdWalker and not a
// place on the stall.
void from_json(const nlohmann::json& row, ShopCustomizeBonusData& data) {
    ReadJsonField(row, "id", data.id);
    ReadJsonField(row, "level", data.level);
    ReadJsonField(row, "bonusLevel", data.bonusLevel);
    ReadJsonField(row, "category", data.category);
    ReadJsonField(row, "value", data.value);
}

}  // namespace popshop
