// The shop floor's display order and open state.
#include "market/Market.h"

#include <algorithm>

namespace popshop {

void Market::RefillDisplayFlavors(const std::vector<ProductStockData>& shopStock) {
    std::erase_if(displayFlavors_, [&](int flavor) {
        return std::none_of(shopStock.begin(), shopStock.end(), [flavor](const auto& s) { return s.FlavorId == flavor; });
    });
    for (const auto& entry : shopStock)
        if (std::find(displayFlavors_.begin(), displayFlavors_.end(), entry.FlavorId) == displayFlavors_.end())
            displayFlavors_.push_back(entry.FlavorId);
}

void Market::CheckStock(const std::vector<ProductStockData>& shopStock) { isOpen_ = !shopStock.empty(); }

}  // namespace popshop
