/*
 * Fills flavour and grade rows from JSON, looks up their texts by id and loads templates by path.
 * The material list is derived from the columns and kept behind a built flag: ChangeAmount writes
 * it, while MaterialList and GetMaterialCount build it for one portion if nothing has yet. A
 * material column changed afterwards does not reach the list until ChangeAmount runs again.
 */
#include "core/ProductData.h"

#include <stdexcept>

#include "core/Const.h"
#include "core/JsonHelper.h"
#include "core/ScriptLocalization.h"
#include "engine/core/Resources.h"

namespace popshop {

ProductData::ProductData(const ProductData& productData, int value)
    : id(productData.id),
      name(productData.name),
      shopLevel(productData.shopLevel),
      price(productData.price),
      volume(productData.volume),
      text(productData.text),
      material1Id(productData.material1Id),
      material2Id(productData.material2Id),
      material3Id(productData.material3Id),
      material1Count(productData.material1Count),
      prefabName(productData.prefabName) {
    // Runs in the body because it reads the material columns copied above; the source's own list
    // and amount are not carried over.
    ChangeAmount(value);
}

// The id alone picks the term; the name column plays no part.
std::string ProductData::Name() const { return Translate(TermKeyWithId("Item/ProductName", id)); }

std::string ProductData::Text() const { return Translate(TermKeyWithId("Item/ProductText", id)); }

std::vector<ProductData::MaterialAmount> ProductData::MaterialList() {
    if (!materialListBuilt_) ChangeAmount(1);
    return materialList_;
}

void ProductData::ChangeAmount(int value) {
    // Multiplying as unsigned makes an overflow wrap, where int would be undefined. With value 3
    // and material1Count 4 the amounts are 12, 3 and 3.
    const int first = static_cast<int>(static_cast<unsigned>(value) * static_cast<unsigned>(material1Count));
    materialList_ = {{material1Id, first}, {material2Id, value}, {material3Id, value}};
    materialListBuilt_ = true;
}

int ProductData::GetMaterialCount() {
    int count = 0;
    // Counts filled slots, not units, so the portion amount does not matter and an id used in two
    // slots counts twice.
    for (const auto& [materialId, amount] : MaterialList())
        if (materialId != Const::NotSetMaterialId) ++count;
    return count;
}

int ProductData::GetRarityPrice(ProductRarity rarity) const {
    switch (rarity) {
        case ProductRarity::Normal: return rarity1Price;
        case ProductRarity::Yellow: return rarity2Price;
        case ProductRarity::Copper: return rarity3Price;
        case ProductRarity::Silver: return rarity4Price;
        case ProductRarity::Gold: return rarity5Price;
        case ProductRarity::Rainbow: return rarity6Price;
    }
    // Reached by a value cast from outside the enum, such as the 0 that Rarity() gives for a
    // default RarityData.
    throw std::out_of_range("rarity: " + std::to_string(static_cast<int>(rarity)) + " is not a grade");
}

const engine::ObjectTemplate* ProductData::GetIconPrefab() const { return engine::Resources::LoadTemplate(IconPrefabPath()); }
const engine::ObjectTemplate* ProductData::GetLargePrefab() const { return engine::Resources::LoadTemplate(LargePrefabPath()); }
const engine::ObjectTemplate* ProductData::GetMarketPrefab() const { return engine::Resources::LoadTemplate(MarketPrefabPath()); }
const engine::ObjectTemplate* ProductData::GetToppingData() const { return engine::Resources::LoadTemplate(ToppingPrefabPath()); }

// JsonToArray hands in a fresh row, so no material list exists yet and the first MaterialList call
// sees these columns.
void from_json(const nlohmann::json& row, ProductData& data) {
    ReadJsonField(row, "id", data.id);
    ReadJsonField(row, "name", data.name);
    ReadJsonField(row, "shopLevel", data.shopLevel);
    ReadJsonField(row, "price", data.price);
    ReadJsonField(row, "volume", data.volume);
    ReadJsonField(row, "text", data.text);
    ReadJsonField(row, "material1Id", data.material1Id);
    ReadJsonField(row, "material2Id", data.material2Id);
    ReadJsonField(row, "material3Id", data.material3Id);
    ReadJsonField(row, "material1Count", data.material1Count);
    ReadJsonField(row, "rarity1Price", data.rarity1Price);
    ReadJsonField(row, "rarity2Price", data.rarity2Price);
    ReadJsonField(row, "rarity3Price", data.rarity3Price);
    ReadJsonField(row, "rarity4Price", data.rarity4Price);
    ReadJsonField(row, "rarity5Price", data.rarity5Price);
    ReadJsonField(row, "rarity6Price", data.rarity6Price);
    ReadJsonField(row, "prefabName", data.prefabName);
}

std::string RarityData::Text() const { return Translate(TermKeyWithId("Item/RarityText", id)); }

void from_json(const nlohmann::json& row, RarityData& data) {
    ReadJsonField(row, "id", data.id);
    ReadJsonField(row, "bulkOrderBonus", data.bulkOrderBonus);
    ReadJsonField(row, "text", data.text);
}

}  // namespace popshop
