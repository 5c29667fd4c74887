// Shelf first, then tanks by free room, surplus dropped.
#include "kitchen/CookingResult.h"

#include <algorithm>
#include <vector>

#include "core/GameDataManager.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"
#include "core/ProductData.h"
#include "market/Market.h"

namespace popshop {

void CookingResult::AddStock(const ProductStockData& record) {
    const int n = record.Stock;
    if (n <= 0) return;
    GameData& data = GameDataManager::GameData();

    const int freePlaces = std::max(0, Market::ShopStockCount - static_cast<int>(data.ShopStock.size()));
    const int k = std::min(freePlaces, n);
    data.ShopStock.insert(data.ShopStock.end(), static_cast<std::size_t>(k),
                          ProductStockData{record.FlavorId, record.Rarity, 0});
    int remain = n - k;
    if (k > 0 && Market::ExistsInstance()) {
        Market::Instance().RefillDisplayFlavors(data.ShopStock);
        Market::Instance().CheckStock(data.ShopStock);
    }

    // Tanks that hold stock first, then the empty ones, each in their old order.
    std::stable_partition(data.StorageTanks.begin(), data.StorageTanks.end(),
                          [](const StorageTank& t) { return !t.IsEmpty(); });

    struct Candidate {
        std::size_t index;
        int free;
    };
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < data.StorageTanks.size(); ++i) {
        const StorageTank& tank = data.StorageTanks[i];
        if (tank.IsEmpty() || (tank.FlavorId == record.FlavorId && !tank.IsFull()))
            candidates.push_back({i, tank.Capacity - tank.Stock()});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.free < b.free; });
    for (const Candidate& c : candidates) {
        if (remain <= 0) break;
        StorageTank& tank = data.StorageTanks[c.index];
        if (tank.IsEmpty()) tank.FlavorId = record.FlavorId;
        const int m = std::min(c.free, remain);
        if (m <= 0) continue;
        tank.AddStock(record.Rarity, m);
        remain -= m;
    }
    if (remain > 0)
        engine::Log::Warning(engine::Format("CookingResult: {0} units of flavour {1} found no room and were dropped", remain,
                                            record.FlavorId));
}

void CookingResult::AddStock(const ProductData& product, ProductRarity rarity) {
    AddStock(ProductStockData{product.id, rarity, product.volume});
    GameDataManager::SaveGameData();
}

void CookingResult::MoveStock(ProductStockData& record) {
    AddStock(record);
    record.Stock = 0;
}

}  // namespace popshop
