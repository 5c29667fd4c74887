// The cart of popcorn packages on the stall, one place per display position of the shop floor:
// drawn all at once or one after another, a package taken away when it is sold.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/rx/SerialDisposable.h"
#include "core/ProductData.h"

namespace popshop {

class MarketCartView : public engine::Component {
public:
    static constexpr float RefillStepSeconds = 0.05f;  // between two packages of an animated redraw

    using Placement = std::pair<int, ProductStockData>;  // (display position, unit)

    std::vector<engine::Handle<engine::Transform>> popcornPositions;  // at least Market::ShopStockCount
    std::vector<std::shared_ptr<ProductData>> productDataList;

    // Reads the "ProductData" rows.
    void Initialize();
    void ResetDisplay();
    // Redraws the cart: every placement in list order, or one every 0.05 s when animated.
    void SetStock(const std::vector<Placement>& stock, bool animate);
    // One package at a position (std::out_of_range for a position without a place); a unit
    // without a row or template leaves the position empty.
    void Refill(int position, const ProductStockData& record, bool animate);
    void SellStock(int position);

protected:
    void Awake() override;

private:
    engine::Transform& PositionAt(int position) const;
    engine::SerialDisposable pendingRefills_;
};

}  // namespace popshop
