// A row of the "ShopLevelData" worksheet: one shop level, the total hearts at which it is
// reached, its customers per ten minutes and its achievement text. The special level 9999 is
// never a level: every reader leaves it out.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace popshop {

struct ShopLevelData {
    int id = 0;
    int shopLevel = 0;
    int heart = 0;
    int customer = 0;
    std::string achievement;  // the shown text comes from Achievement()

    std::string Achievement() const;  // "Item/ShopLevelText{0:0000}" with the id
};

void from_json(const nlohmann::json& row, ShopLevelData& data);

}  // namespace popshop
