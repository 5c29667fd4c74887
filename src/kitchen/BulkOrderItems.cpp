// Finding the bulk order's rows and making its item products.
#include "kitchen/BulkOrderItems.h"

#include "core/Const.h"
#include "core/SpreadsheetDataManager.h"
#include "kitchen/BulkOrderOffer.h"

namespace popshop {
namespace {

// Looks up an order's rows by id and turns one slot of the order into the product to cook. The
// shared search goes through a list in sheet order, skips null rows and returns the first match,
// or null, which callers must test for.
template <class Rows>
auto FindById(const Rows& rows, int id) -> typename Rows::value_type {
    for (const auto& row : rows)
        if (row && row->id == id) return row;
    return nullptr;
}

}  // namespace

std::shared_ptr<BulkOrderData> BulkOrderItems::FindOrder(int id) { return FindById(BulkOrderOffer::Rows(), id); }

std::shared_ptr<BulkOrderTextData> BulkOrderItems::FindText(int id) { return FindById(BulkOrderOffer::TextRows(), id); }

std::vector<std::shared_ptr<RarityData>> BulkOrderItems::Rarities() {
    return SpreadsheetDataManager::Instance().GetBaseDataListOrEmpty<RarityData>(Const::RarityDataSheet);
}

std::optional<ProductData> BulkOrderItems::ItemProduct(const BulkOrderItem& item) {
    if (item.productId == 0) return std::nullopt;
    const auto products = SpreadsheetDataManager::Instance().GetBaseDataListOrEmpty<ProductData>(Const::ProductDataSheet);
    const auto row = FindById(products, item.productId);
    if (!row) return std::nullopt;
    // The volume test avoids a division by zero. A count of 25 with a volume of 10 gives 2
    // batches.
    const int batches = row->volume > 0 ? item.count / row->volume : 0;
    ProductData product(*row, batches);
    // The row's volume is that of one batch, so the copy gets the total, 20 in that case; the
    // shared row stays unchanged.
    product.volume = row->volume * batches;
    return product;
}

}  // namespace popshop
