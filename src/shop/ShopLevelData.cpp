// Reading a shop-level row and its achievement text.
#include "shop/ShopLevelData.h"

#include "core/JsonHelper.h"
#include "core/ScriptLocalization.h"

namespace popshop {

// The term is chosen by id, not by shopLevel: id 7 gives Item/ShopLevelText0007.
std::string ShopLevelData::Achievement() const { return Translate(TermKeyWithId("Item/ShopLevelText", id)); }

// The JSON library finds this by name and argument types, so it must stay in the namespace of
// ShopLevelData.
void from_json(const nlohmann::json& row, ShopLevelData& data) {
    ReadJsonField(row, "id", data.id);
    ReadJsonField(row, "shopLevel", data.shopLevel);
    ReadJsonField(row, "heart", data.heart);
    ReadJsonField(row, "customer", data.customer);
    ReadJsonField(row, "achievement", data.achievement);
}

}  // namespace popshop
