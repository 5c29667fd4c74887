// Bulk-order rows: the slot list and the worksheet reader.
#include "kitchen/BulkOrderData.h"

#include "core/JsonHelper.h"

namespace popshop {

// Turns the row's three product and count pairs into a numbered slot list, counts the filled ones,
// and reads the row from JSON by field name.
const std::vector<BulkOrderItem>& BulkOrderData::OrderList() const {
    // Built once from the fields as they are at that moment; a product or count changed afterwards
    // does not reach the list, so the row must be filled before the first call.
    if (!orderList_) orderList_ = std::vector<BulkOrderItem>{{1, productId1, count1}, {2, productId2, count2}, {3, productId3, count3}};
    return *orderList_;
}

int BulkOrderData::ProductCount() const {
    int filled = 0;
    for (const auto& item : OrderList())
        if (item.productId != 0) ++filled;
    return filled;
}

void from_json(const nlohmann::json& row, BulkOrderData& data) {
    ReadJsonField(row, "id", data.id);
    ReadJsonField(row, "shopLevel", data.shopLevel);
    ReadJsonField(row, "maxOrder", data.maxOrder);
    ReadJsonField(row, "firstOrderCondition", data.firstOrderCondition);
    ReadJsonField(row, "retryCondition", data.retryCondition);
    ReadJsonField(row, "productId1", data.productId1);
    ReadJsonField(row, "count1", data.count1);
    ReadJsonField(row, "productId2", data.productId2);
    ReadJsonField(row, "count2", data.count2);
    ReadJsonField(row, "productId3", data.productId3);
    ReadJsonField(row, "count3", data.count3);
    ReadJsonField(row, "rewardCoin", data.rewardCoin);
    ReadJsonField(row, "rewardHeart", data.rewardHeart);
}

}  // namespace popshop
