// A bulk order (row of the worksheet "BulkOrderData"): its level, when it is offered, the up to
// three products ordered in quantity and the reward paid on delivery.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace popshop {

// One ordered product of an order: the item slot (1 to 3), the recipe (0 = empty slot), the units.
struct BulkOrderItem {
    int number = 0;
    int productId = 0;
    int count = 0;
};

class BulkOrderData {
public:
    // The scene-parameter cache's tag of the accepted order's row (a std::shared_ptr<BulkOrderData>),
    // which the call dialog and the order dialog read.
    static inline const std::string DataTag = "BulkOrderData";

    int id = 0;
    int shopLevel = 0;            // the order level, also the shop level its orders need
    int maxOrder = 0;             // deliveries that clear the level
    int firstOrderCondition = 0;  // units sold since the last delivery before it is offered
    int retryCondition = 0;       // units sold since the last cancel before it is offered
    int productId1 = 0, count1 = 0;
    int productId2 = 0, count2 = 0;
    int productId3 = 0, count3 = 0;
    int rewardCoin = 0;
    int rewardHeart = 0;

    // The three slots in order, built on first use and kept.
    const std::vector<BulkOrderItem>& OrderList() const;
    // The slots that name a product.
    int ProductCount() const;

private:
    mutable std::optional<std::vector<BulkOrderItem>> orderList_;
};

void from_json(const nlohmann::json& row, BulkOrderData& data);

}  // namespace popshop
