// The automatic cooker's rules over the progress record: the state of the run, its running time
// (the remote "AutoCookTime" hours at every level), starting a run, the products a finished run
// brings, which of them would find no tank, and the cooker's level progress after a collection.
#pragma once

#include <memory>
#include <vector>

#include "core/AutoCookData.h"
#include "core/GameData.h"
#include "core/ProductData.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/DateTime.h"

namespace popshop {

enum class CookState : int {
    Ready = 0,     // no products pending
    Progress = 1,  // products pending, finish time ahead
    Complete = 2,  // products pending, finish time reached
};

using AutoCookRows = SpreadsheetDataManager::RowList<AutoCookData>;
using AutoCookProducts = std::vector<std::shared_ptr<ProductData>>;

namespace AutoCookRun {

int RunHours();    // the remote "AutoCookTime"
int RunSeconds();  // RunHours() x 3600
// Whole seconds from `now` to the finish time, truncated; negative once it has passed.
int RemainingSeconds(const GameData& data, engine::DateTime now);
CookState State(const GameData& data, engine::DateTime now);

AutoCookRows Rows();  // the "AutoCookData" worksheet, empty (with a warning) when it is missing
const AutoCookData* CurrentRow(const AutoCookRows& rows, int level);
int TopLevel(const AutoCookRows& rows);  // the level of the last row

// A watched video starts a run of every owned recipe, in a random order.
void Start(GameData& data, engine::DateTime now, int hours);
// The run's products: the first ceil(earnCount / 20) run ids, as recipe copies of 20 units in
// worksheet order, the last holding what is left of earnCount.
AutoCookProducts Collect(const AutoCookData& row, const GameData& data,
                         const SpreadsheetDataManager::RowList<ProductData>& recipes);
// The products that would find no tank: cheapest first, a full load needs an empty tank, a part
// load fits beside stock of its flavour or else needs an empty tank. The shelf is not counted.
AutoCookProducts ForecastDiscards(const AutoCookProducts& products, const std::vector<StorageTank>& tanks);
// After a collection: below the top level one more run counts, and enough runs raise the level.
void AdvanceLevel(GameData& data, const AutoCookRows& rows);

}  // namespace AutoCookRun

}  // namespace popshop
