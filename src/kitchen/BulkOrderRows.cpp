// Finding the bulk order's rows in the worksheets.
#include "kitchen/BulkOrderRows.h"

#include "core/Const.h"
#include "core/SpreadsheetDataManager.h"

namespace popshop {
namespace {

// Searches a worksheet for a row by id and builds a slot's product from the row found. The sheet
// name and the row type must belong together. Null rows are skipped and the first match is
// returned as a shared pointer, which keeps the row alive after the list is gone; null means that
// the id was not found.
template <class Row>
std::shared_ptr<Row> FindById(const std::string& sheet, int id) {
    for (const auto& row : SpreadsheetDataManager::Instance().GetBaseDataListOrEmpty<Row>(sheet))
        if (row && row->id == id) return row;
    return nullptr;
}

}  // namespace

std::shared_ptr<BulkOrderData> BulkOrderRows::FindOrder(int id) {
    return FindById<BulkOrderData>(Const::BulkOrderDataSheet, id);
}

std::shared_ptr<BulkOrderTextData> BulkOrderRows::FindText(int id) {
    return FindById<BulkOrderTextData>(Const::BulkOrderTextDataSheet, id);
}

std::vector<std::shared_ptr<RarityData>> BulkOrderRows::Rarities() {
    return SpreadsheetDataManager::Instance().GetBaseDataListOrEmpty<RarityData>(Const::RarityDataSheet);
}

std::optional<ProductData> BulkOrderRows::ItemProduct(const BulkOrderItem& item) {
    if (item.productId == 0) return std::nullopt;
    const auto row = FindById<ProductData>(Const::ProductDataSheet, item.productId);
    if (!row) return std::nullopt;
    // Whole batches only: a count of 7 with a volume of 3 gives 2 batches, and the product's
    // volume below becomes 6. A volume of 0 gives 0 instead of a division by zero.
    const int batches = row->volume > 0 ? item.count / row->volume : 0;
    ProductData product(*row, batches);
    product.volume = row->volume * batches;
    return product;
}

}  // namespace popshop
