// The rules of the kitchen phone's bulk orders, read from the progress record and the two order
// worksheets: which order is in progress and in what state, which order comes next and whether
// enough popcorn has been sold for it to ring, and which call text the next call reads.
#pragma once

#include <vector>

#include "core/GameData.h"
#include "core/SpreadsheetDataManager.h"
#include "kitchen/BulkOrderData.h"
#include "kitchen/BulkOrderTextData.h"

namespace popshop {

using BulkOrderRows = SpreadsheetDataManager::RowList<BulkOrderData>;
using BulkOrderTextRows = SpreadsheetDataManager::RowList<BulkOrderTextData>;

// What the phone check finds: whether the next order rings, its id and its order level (0 once
// every level is cleared).
struct BulkOrderCheck {
    bool ready = false;
    int nextOrderId = 0;
    int nextOrderLevel = 0;
    bool operator==(const BulkOrderCheck&) const = default;
};

namespace BulkOrderOffer {

// The two worksheets, empty (with a warning) when one is missing.
BulkOrderRows Rows();
BulkOrderTextRows TextRows();
// An item of the order was sent to cooking and the kitchen has not yet reopened the order.
bool CameBackFromCooking();

const BulkOrderData* FindRow(const BulkOrderRows& rows, int id);
// No row has the id, it was delivered, or its level is the one cleared last.
bool IsSettled(const BulkOrderRows& rows, const GameData& data);
// The order in progress counts as cancelled while its id is the one cancelled last (so in a new
// game, where both are 0).
bool IsCancelled(const GameData& data);
bool IsOpen(const BulkOrderRows& rows, const GameData& data);
// Every item of the open order has been cooked.
bool AllItemsCooked(const BulkOrderRows& rows, const GameData& data);

BulkOrderCheck Check(const BulkOrderRows& rows, const GameData& data);

// The call texts of an order level, in sheet order.
BulkOrderTextRows CallTexts(const BulkOrderTextRows& texts, int level);
// The call text after `currentTextId` among `callTexts` (the first after the last, or when the
// current one is not among them); 0 when the level has none.
int NextTextId(const BulkOrderTextRows& callTexts, int currentTextId);

}  // namespace BulkOrderOffer

}  // namespace popshop
