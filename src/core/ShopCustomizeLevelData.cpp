// Reading a customise-level row.
#include "core/ShopCustomizeLevelData.h"

#include "core/JsonHelper.h"

namespace popshop {

// nlohmann::json finds this by argument-dependent lookup, so it must stay in the same namespace as
// ShopCustomizeLevelData.
void from_json(const nlohmann::json& row, ShopCustomizeLevelData& data) {
    ReadJsonField(row, "id", data.id);
    ReadJsonField(row, "level", data.level);
    ReadJsonField(row, "point", data.point);
}

}  // namespace popshop
