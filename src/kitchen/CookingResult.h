// Stock placement, the only code that puts new stock on the shelf and into the tanks: the shelf
// first, up to its 20 places, then the tanks of that flavour from the fullest, then empty ones;
// what still remains is dropped (and logged). The cooking screen itself comes with the kitchen.
#pragma once
#include "core/ProductStockData.h"

namespace popshop {

class ProductData;

class CookingResult {
public:
    // Places record.Stock units; the record is unchanged and nothing is saved.
    static void AddStock(const ProductStockData& record);
    // A whole cooking of the product (its volume) in that grade, placed, then saved.
    static void AddStock(const ProductData& product, ProductRarity rarity);
    // Places the record, then sets its Stock to 0 whatever was dropped. Does not save.
    static void MoveStock(ProductStockData& record);
};

}  // namespace popshop
