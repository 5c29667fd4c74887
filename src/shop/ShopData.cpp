// Reading a shop row from its worksheet; its texts and picture.
#include "shop/ShopData.h"

#include "core/JsonHelper.h"
#include "core/ScriptLocalization.h"
#include "core/TransformExtensions.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"

namespace popshop {

// The name and text for display are looked up by the row's id; the `name` and `text` columns are
// not used here.
std::string ShopData::Name() const { return Translate(TermKeyWithId("Item/MaterialName", id)); }
std::string ShopData::Text() const { return Translate(TermKeyWithId("Item/MaterialText", id)); }
const engine::ObjectTemplate* ShopData::GetPrefab() const { return engine::Resources::LoadTemplate(PrefabPath()); }
const engine::ObjectTemplate* ShopData::GetIconPrefab() const {
    return engine::Resources::LoadTemplate(IconPrefabPath());
}

// The old children go first, so showing another row in the same target replaces the picture
// instead of adding to it.
void ShopData::ShowPrefabIn(engine::Transform& target) const {
    TransformExtensions::DestroyAllChildrens(target);
    if (const auto* prefab = GetPrefab()) engine::Object::Instantiate(*prefab, &target);
}

// The JSON library finds this function through the namespace of ShopData, so it has to stay in
// popshop. The category and consume type are stored as plain numbers and cast only when read, so a
// number outside the enums gets through here and shows up later, where a switch handles the type.
void from_json(const nlohmann::json& row, ShopData& data) {
    ReadJsonField(row, "id", data.id);
    ReadJsonField(row, "itemId", data.itemId);
    ReadJsonField(row, "name", data.name);
    ReadJsonField(row, "price", data.price);
    ReadJsonField(row, "text", data.text);
    ReadJsonField(row, "category", data.category);
    ReadJsonField(row, "consumeType", data.consumeType);
    ReadJsonField(row, "prefabName", data.prefabName);
    ReadJsonField(row, "hide", data.hide);
}

}  // namespace popshop
