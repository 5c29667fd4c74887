// A saved flavour tank: capacity, flavour and one stock entry per grade in the order the grades
// first entered it. Callers keep the stock within the capacity and save the record afterwards.
#pragma once

#include <vector>

#include "core/ProductStockData.h"

namespace popshop {

class StorageTank {
public:
    int Capacity = 0;
    int FlavorId = 0;
    std::vector<ProductStockData> Stocks;

    int Stock() const;
    bool IsEmpty() const { return Stock() == 0; }
    bool IsFull() const { return Stock() == Capacity; }

    // Adds units of one grade to its entry, or appends an entry for a new grade.
    void AddStock(ProductRarity rarity, int stock);
    // Takes up to wantStock units, the earliest grades first, as unit records (Stock 1 each).
    // Emptied entries stay with Stock 0.
    std::vector<ProductStockData> GetStock(int wantStock);
    void ClearStock() { Stocks.clear(); }

    bool operator==(const StorageTank&) const = default;
};

}  // namespace popshop
