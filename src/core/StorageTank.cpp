/*
 * Keeps a tank's stock as one count per grade and hands units out from the front of the list, so
 * the order in which AddStock appended the grades decides which leave first.
 */
#include "core/StorageTank.h"

#include <algorithm>

namespace popshop {

int StorageTank::Stock() const {
    unsigned sum = 0;  // the saved counts are untrusted: wrap rather than overflow
    for (const auto& entry : Stocks) sum += static_cast<unsigned>(entry.Stock);
    return static_cast<int>(sum);
}

void StorageTank::AddStock(ProductRarity rarity, int stock) {
    for (auto& entry : Stocks) {
        if (entry.Rarity == rarity) {
            entry.Stock = static_cast<int>(static_cast<unsigned>(entry.Stock) + static_cast<unsigned>(stock));
            return;
        }
    }
    Stocks.push_back({FlavorId, rarity, stock});
}

std::vector<ProductStockData> StorageTank::GetStock(int wantStock) {
    std::vector<ProductStockData> units;
    // With counts 2, 0, 5 and a want of 4, this yields two units of the first grade and two of the
    // third, leaving 0, 0, 3.
    int left = std::min(wantStock, Stock());
    for (auto& entry : Stocks) {
        if (left <= 0) break;
        const int n = std::min(left, entry.Stock);
        // Skips emptied entries, and negative counts, which would become a huge size_t in the
        // insert.
        if (n <= 0) continue;
        units.insert(units.end(), static_cast<size_t>(n), ProductStockData{FlavorId, entry.Rarity, 1});
        entry.Stock -= n;
        left -= n;
    }
    return units;
}

}  // namespace popshop
