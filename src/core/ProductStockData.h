// Quality grades and the stock record {flavour, grade, units}: the unit of the shop shelf, of a
// tank's contents, of the sales statistics and of the pending cooked batch.
#pragma once

namespace popshop {

enum class ProductRarity { Normal = 1, Yellow = 2, Copper = 3, Silver = 4, Gold = 5, Rainbow = 6 };

inline bool IsProductRarity(int value) { return value >= 1 && value <= 6; }

struct ProductStockData {
    int FlavorId = 0;
    // Normal rather than the non-member 0, so a default record always saves and loads.
    ProductRarity Rarity = ProductRarity::Normal;
    int Stock = 0;

    bool operator==(const ProductStockData&) const = default;
};

}  // namespace popshop
