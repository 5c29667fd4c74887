// Bulk-order offer rules.
#include "kitchen/BulkOrderOffer.h"

#include <algorithm>

#include "core/Const.h"
#include "core/LocalCacheManager.h"
#include "kitchen/ProductViewType.h"

namespace popshop::BulkOrderOffer {

namespace {

// Decides from the saved progress and the order rows whether the phone rings and with which order.
// An order is open when it is neither settled nor cancelled, and an open order in the current
// level keeps the next one from ringing. Check finds that level, picks an undelivered order in it
// and compares the sales count with the order's condition. The rules change neither rows nor
// record, so callers store the outcome themselves.
bool Delivered(const GameData& data, int id) {
    return std::find(data.DeliveredOrder.begin(), data.DeliveredOrder.end(), id) != data.DeliveredOrder.end();
}

}  // namespace

BulkOrderRows Rows() {
    return SpreadsheetDataManager::Instance().GetBaseDataListOrEmpty<BulkOrderData>(Const::BulkOrderDataSheet);
}

BulkOrderTextRows TextRows() {
    return SpreadsheetDataManager::Instance().GetBaseDataListOrEmpty<BulkOrderTextData>(Const::BulkOrderTextDataSheet);
}

bool CameBackFromCooking() {
    return LocalCacheManager::Load<ProductViewType>(Const::ProductViewTypeTag, ProductViewType::Default) ==
           ProductViewType::BulkOrder;
}

// The pointer belongs to the passed list and is valid only as long as that list keeps the row.
const BulkOrderData* FindRow(const BulkOrderRows& rows, int id) {
    for (const auto& row : rows)
        if (row->id == id) return row.get();
    return nullptr;
}

bool IsSettled(const BulkOrderRows& rows, const GameData& data) {
    const BulkOrderData* row = FindRow(rows, data.OrderIdInProgress);
    // The null test has to come first, since the other two read the row.
    return !row || Delivered(data, row->id) || row->shopLevel == data.AchievedOrderLevel;
}

bool IsCancelled(const GameData& data) { return data.CancelOrderId == data.OrderIdInProgress; }

bool IsOpen(const BulkOrderRows& rows, const GameData& data) { return !IsSettled(rows, data) && !IsCancelled(data); }

bool AllItemsCooked(const BulkOrderRows& rows, const GameData& data) {
    if (!IsOpen(rows, data)) return false;
    // An open order has a row, so the pointer needs no test here.
    const BulkOrderData* row = FindRow(rows, data.OrderIdInProgress);
    // Counting works because CookingResult::RecordBatch keeps one entry per slot number: an order
    // of three products is done at three entries.
    return static_cast<int>(data.CompletedProductList.size()) == row->ProductCount();
}

BulkOrderCheck Check(const BulkOrderRows& rows, const GameData& data) {
    const int inProgress = data.OrderIdInProgress;
    // The current level: the first row above the level cleared last.
    auto first = std::find_if(rows.begin(), rows.end(),
                              [&](const auto& row) { return row->shopLevel >= data.AchievedOrderLevel + 1; });
    if (first == rows.end()) return {false, inProgress, 0};
    // Levels may have gaps: with level 2 cleared and rows at 1, 2 and 4, the current level is 4.
    // The first match is taken, so the sheet has to list levels in rising order.
    const int level = (*first)->shopLevel;
    if (data.ViewedShopLevel < level) return {false, inProgress, level};

    std::vector<const BulkOrderData*> levelRows;
    for (const auto& row : rows)
        if (row->shopLevel == level) levelRows.push_back(row.get());
    const bool inLevel = std::any_of(levelRows.begin(), levelRows.end(),
                                     [&](const BulkOrderData* row) { return row->id == inProgress; });
    const bool cancelled = IsCancelled(data);

    // The list holds at least the row found above, so front() is valid. It stays the choice when
    // the order in progress belongs to another level.
    const BulkOrderData* next = levelRows.front();
    if (inLevel) {
        // An order still being worked on blocks the next call.
        if (!cancelled && !Delivered(data, inProgress)) return {false, inProgress, level};
        std::vector<const BulkOrderData*> candidates;
        for (const BulkOrderData* row : levelRows)
            if (!Delivered(data, row->id)) candidates.push_back(row);
        if (candidates.empty()) return {false, inProgress, level};
        // The first undelivered order after the one in progress, wrapping round. A cancelled
        // order that is the level's only one left is offered again, so the level can still clear.
        auto after = std::find_if(candidates.begin(), candidates.end(),
                                  [&](const BulkOrderData* row) { return row->id > inProgress; });
        // With ids 11, 12 and 13, where 12 was cancelled and 13 delivered, nothing undelivered
        // follows 12 and the choice wraps to 11.
        next = after != candidates.end() ? *after : candidates.front();
    }
    // After a cancellation the retry condition applies, and it is read from the order to be
    // offered, not from the cancelled one.
    const int needed = cancelled ? next->retryCondition : next->firstOrderCondition;
    return {data.OrderConditionCount >= needed, next->id, level};
}

BulkOrderTextRows CallTexts(const BulkOrderTextRows& texts, int level) {
    BulkOrderTextRows found;
    for (const auto& text : texts)
        if (text->shopLevel == level) found.push_back(text);
    return found;
}

int NextTextId(const BulkOrderTextRows& callTexts, int currentTextId) {
    if (callTexts.empty()) return 0;
    // The modulo wraps the end to the start: for ids 4, 5, 6 and current 6, index (2 + 1) % 3 is
    // 0, which gives 4.
    for (std::size_t i = 0; i < callTexts.size(); ++i)
        if (callTexts[i]->id == currentTextId) return callTexts[(i + 1) % callTexts.size()]->id;
    return callTexts.front()->id;
}

}  // namespace popshop::BulkOrderOffer
