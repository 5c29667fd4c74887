// The shop floor that runs behind every scene, on the persistent root object. This is its
// first part: the shelf bound, the pause flag and the two calls that take newly stocked items
// into the display order and open the shop; customers, orders and sales come with the market.
#pragma once
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/rx/ReactiveProperty.h"
#include "core/ProductStockData.h"

namespace popshop {

class Market : public SingletonBehaviour<Market> {
public:
    static constexpr int ShopStockCount = 20;

    // While true no customer comes and the floor stands still.
    engine::ReactiveProperty<bool> IsPause{false};

    // Takes the shelf's flavours into the display order (new ones at the end).
    void RefillDisplayFlavors(const std::vector<ProductStockData>& shopStock);
    // Opens the shop while the shelf holds something.
    void CheckStock(const std::vector<ProductStockData>& shopStock);

    const std::vector<int>& DisplayFlavors() const { return displayFlavors_; }
    bool IsOpen() const { return isOpen_; }

private:
    std::vector<int> displayFlavors_;
    bool isOpen_ = false;
};

}  // namespace popshop
