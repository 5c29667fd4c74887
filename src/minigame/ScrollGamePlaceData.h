// A row of the "ScrollGamePlaceData" worksheet: one reward line of a mini-game place. An item
// row pays a material per `needScore` points of a run; the recipe row names the recipe the
// place's running total unlocks at `needScore`.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace popshop {

struct ScrollGamePlaceData {
    int id = 0;
    int placeId = 0;
    int needScore = 0;
    int itemId = 0;    // a material's ShopData itemId (category 1); 0 on the recipe row
    int recipeId = 0;  // a product id; 0 on an item row
    int customizeId = 0;

    // The place's title, read from its first row: "Item/ScrollGamePlaceName{0:0000}" with the id.
    std::string StageName() const;
};

void from_json(const nlohmann::json& row, ScrollGamePlaceData& data);

}  // namespace popshop
