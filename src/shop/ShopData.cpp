// Reading a shop row from its worksheet.
#include "shop/ShopData.h"

#include "core/JsonHelper.h"

namespace popshop {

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
