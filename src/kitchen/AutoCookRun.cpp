// Automatic cooker rules.
#include "kitchen/AutoCookRun.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Const.h"
#include "core/GameClock.h"
#include "engine/base/Random.h"
#include "engine/base/TimeSpan.h"
#include "services/QuenlorUtils.h"
#include "services/StaticOnlineParams.h"

namespace popshop::AutoCookRun {

// Holds the cooker's rules as free functions over the progress record, none of which saves it.
// Start fills the record's product list and finish time, and State derives the cooker's state from
// those two alone. For a finished run Collect turns the listed ids into products, and
// ForecastDiscards tells which of them lack a tank. AdvanceLevel must come after Collect, because
// the yield depends on the row of the current level.
int RunHours() { return QuenlorUtils::OnlineParametersIntByQuenlorSDK(StaticOnlineParams::AutoCookTime); }
int RunSeconds() { return RunHours() * 3600; }

int RemainingSeconds(const GameData& data, engine::DateTime now) { return GameClock::SecondsUntil(data.AutoCookFinishTime, now); }

CookState State(const GameData& data, engine::DateTime now) {
    // The list decides first: with nothing pending, the finish time left from an earlier run has
    // no effect.
    if (data.AutoCookProducts.empty()) return CookState::Ready;
    return RemainingSeconds(data, now) > 0 ? CookState::Progress : CookState::Complete;
}

AutoCookRows Rows() { return SpreadsheetDataManager::Instance().GetBaseDataListOrEmpty<AutoCookData>(Const::AutoCookDataSheet); }

const AutoCookData* CurrentRow(const AutoCookRows& rows, int level) {
    for (const auto& row : rows)
        if (row->level == level) return row.get();
    return nullptr;
}

int TopLevel(const AutoCookRows& rows) { return rows.empty() ? 0 : rows.back()->level; }

void Start(GameData& data, engine::DateTime now, int hours) {
    data.AutoCookFinishTime = (now + engine::TimeSpan::FromHours(hours)).ToBinary();
    std::vector<std::pair<float, int>> keyed;
    // Each id gets a random key and the sort by key shuffles them. The order matters because
    // Collect takes ids from the front, so a yield smaller than the list brings random recipes.
    for (int id : data.MyRecipes) keyed.emplace_back(engine::Random::value(), id);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    data.AutoCookProducts.clear();
    for (const auto& [key, id] : keyed) data.AutoCookProducts.push_back(id);
    data.AddUseAutoCook();
}

AutoCookProducts Collect(const AutoCookData& row, const GameData& data,
                         const SpreadsheetDataManager::RowList<ProductData>& recipes) {
    // An earnCount of 50 with loads of 20 gives ceil(2.5) = 3 products. The division is done in
    // double because an integer one would drop the part load.
    const auto count = static_cast<std::size_t>(
        std::ceil(static_cast<double>(row.earnCount) / static_cast<double>(Const::TankCapacity)));
    // The min keeps the range inside the list when the run has fewer recipes than the yield calls
    // for.
    const std::vector<int> ids(data.AutoCookProducts.begin(),
                               data.AutoCookProducts.begin() + static_cast<std::ptrdiff_t>(std::min(count, data.AutoCookProducts.size())));
    AutoCookProducts products;
    for (const auto& recipe : recipes) {
        if (std::find(ids.begin(), ids.end(), recipe->id) == ids.end()) continue;
        // The products are copies, so setting their volume leaves the worksheet's rows unchanged.
        auto product = std::make_shared<ProductData>(*recipe, 1);
        product->volume = Const::TankCapacity;
        products.push_back(std::move(product));
    }
    if (!products.empty()) {
        // For 50 units the remainder is 10, making the volumes 20, 20 and 10. A remainder of 0, as
        // with 40, means that the last load is full, not empty.
        const int rest = row.earnCount % Const::TankCapacity;
        products.back()->volume = rest == 0 ? Const::TankCapacity : rest;
    }
    return products;
}

AutoCookProducts ForecastDiscards(const AutoCookProducts& products, const std::vector<StorageTank>& tanks) {
    int freeEmpties = static_cast<int>(std::count_if(tanks.begin(), tanks.end(), [](const StorageTank& t) { return t.IsEmpty(); }));
    // Sorting a copy keeps the caller's order, while the discards still point to the same
    // products.
    AutoCookProducts byPrice = products;
    std::stable_sort(byPrice.begin(), byPrice.end(), [](const auto& a, const auto& b) { return a->price < b->price; });
    AutoCookProducts discards;
    for (const auto& product : byPrice) {
        const bool partial = product->volume != Const::TankCapacity;
        // The tank's room is not reduced after a match. Collect makes at most one part load, so no
        // second product competes for it.
        const bool besideItsFlavour = partial && std::any_of(tanks.begin(), tanks.end(), [&](const StorageTank& t) {
            return !t.IsEmpty() && t.FlavorId == product->id && t.Capacity - t.Stock() >= product->volume;
        });
        if (besideItsFlavour) continue;
        // With one empty tank and two full loads priced 5 and 8, the cheaper takes the tank and
        // the dearer is listed as a discard.
        if (freeEmpties > 0) {
            --freeEmpties;
            continue;
        }
        discards.push_back(product);
    }
    return discards;
}

void AdvanceLevel(GameData& data, const AutoCookRows& rows) {
    if (data.AutoCookLevel >= TopLevel(rows)) return;
    ++data.AutoCookUsesCount;
    const AutoCookData* row = CurrentRow(rows, data.AutoCookLevel);
    // With a clearCount of 3, the third collection raises the level and the count starts again
    // from 0. Without a row the level stays.
    if (row && data.AutoCookUsesCount >= row->clearCount) {
        data.AutoCookUsesCount = 0;
        ++data.AutoCookLevel;
    }
}

}  // namespace popshop::AutoCookRun
