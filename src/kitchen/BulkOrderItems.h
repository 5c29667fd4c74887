// What the bulk-order dialogs read of the worksheets beyond the phone's rules (BulkOrderOffer):
// the order in progress and its call text by id, the grades' bonus factors, and the item product
// of a slot (what one slot asks the player to cook).
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/ProductData.h"
#include "kitchen/BulkOrderData.h"
#include "kitchen/BulkOrderTextData.h"

namespace popshop {

class BulkOrderItems {
public:
    // The "BulkOrderData" row with that id; none when there is none (or the sheet does not load).
    static std::shared_ptr<BulkOrderData> FindOrder(int id);
    // The "BulkOrderTextData" row with that id; none when there is none.
    static std::shared_ptr<BulkOrderTextData> FindText(int id);
    static std::vector<std::shared_ptr<RarityData>> Rarities();
    // The product of a slot made for count ÷ volume whole batches (the remainder is dropped), its
    // volume the units to cook; none for an empty slot or a product without a row. A product
    // row with no volume gives 0 batches.
    static std::optional<ProductData> ItemProduct(const BulkOrderItem& item);
};

}  // namespace popshop
