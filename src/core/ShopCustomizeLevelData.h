// A row of the "ShopCustomizeLevelData" worksheet: a customise level and the points it needs.
// Kept in core because the market's customisation and the shop's information screen both read it.
#pragma once

#include <nlohmann/json.hpp>

namespace popshop {

struct ShopCustomizeLevelData {
    int id = 0;
    int level = 0;
    int point = 0;  // points needed for the level
};

void from_json(const nlohmann::json& row, ShopCustomizeLevelData& data);

}  // namespace popshop
