// The mission rules shared by the dialog and the progress observer: the counters per condition,
// the recipe test of the shop-only flavours, the choice and order of the Normal tab's rows and
// the payment of a reward into the record.
#include <algorithm>
#include <stdexcept>

#include "core/Const.h"
#include "core/GameDataManager.h"
#include "engine/base/Log.h"
#include "shop/CoinManager.h"
#include "shop/MissionManager.h"

namespace popshop {

namespace {

// Decides what a mission counts, which Normal rows are listed and how a reward reaches the record.
// Counter turns a condition code into a value from GameData and serves both the progress getters
// and the row order. NormalTabRows narrows the sheet by shop level, takes one row per condition
// through FirstOpenRowPerCondition, applies the recipe test and sorts. The three Pay methods share
// PayOnce, which checks, pays through GetReward, marks and saves. Nothing is cached here: each
// call works on the current record or the one passed in.
constexpr int FirstFlavourCode = 8;
constexpr int LastFlavourCode = 55;
// Codes 46 to 55 are the sales of flavours 20 to 24, the recipes the shop or the scroll game pays.
constexpr int FirstRecipeBoundCode = 46;
// Must agree with the code above it: FlavourOf(46) is (46 - 8) / 2 + 1 = 20.
constexpr int FirstRecipeBoundFlavour = 20;

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

// Two neighbouring codes share a flavour through integer division: 8 and 9 give 1, 54 and 55 give
// 24. Valid only inside the flavour range, which Counter checks first.
int FlavourOf(int code) { return (code - FirstFlavourCode) / 2 + 1; }
// An odd distance from the first code means rare sales only: 8 counts every sale of flavour 1, 9
// just the rare ones.
bool CountsRareOnly(int code) { return (code - FirstFlavourCode) % 2 == 1; }

// Lifetime (or daily) value of a condition code.
int Counter(const GameData& data, int code, bool daily) {
    // Flavour codes are computed here, so the switch below lists only the codes outside 8 to 55.
    if (code >= FirstFlavourCode && code <= LastFlavourCode) {
        const int flavour = FlavourOf(code);
        if (CountsRareOnly(code))
            return daily ? data.GetDailyTotalSalesByFlavorWithRare(flavour) : data.GetTotalSalesByFlavorWithRare(flavour);
        return daily ? data.GetDailyTotalSalesByFlavor(flavour) : data.GetTotalSalesByFlavor(flavour);
    }
    switch (static_cast<MissionCondition>(code)) {
        case MissionCondition::CornCount: return daily ? data.DailyTotalAddCornSeed : data.TotalAddCornSeed;
        case MissionCondition::CustomerCount: return daily ? data.DailyTotalCustomerCount : data.TotalCustomerCount;
        case MissionCondition::SalesCount: return daily ? data.DailyTotalSales() : data.TotalSales();
        case MissionCondition::RareSalesCount: return daily ? data.DailyRareTotalSales() : data.RareTotalSales();
        case MissionCondition::CoinConsumeCount: return daily ? data.DailyTotalSubCoin : data.TotalSubCoin;
        case MissionCondition::RecipeCount:
            // The two readings differ in kind: the lifetime value is the number of recipes held,
            // the daily one a counter of its own.
            return daily ? data.DailyRecipeGetCount : static_cast<int>(data.MyRecipes.size());
        case MissionCondition::BulkOrderDeliveredCount:
            return daily ? data.DailyBulkOrderDeliveredCount : data.BulkOrderDeliveredCount;
        case MissionCondition::WatchVideo: return daily ? data.DailyWatchVideo : data.adCount;
        case MissionCondition::VipCustomer: return daily ? data.DailyVipCustomer : data.TotalVipCustomer;
        case MissionCondition::UseFertilizer: return daily ? data.DailyUseFertiliser : data.TotalUseFertiliser;
        case MissionCondition::UseAdWalker: return daily ? data.DailyUseAdWalker : data.TotalUseAdWalker;
        case MissionCondition::UseAutoCook: return daily ? data.DailyUseAutoCook : data.TotalUseAutoCook;
        // An unknown code counts as 0, so a row with a positive target stays unreached instead of
        // failing.
        default: return 0;
    }
}

}  // namespace

int MissionManager::GetProgressValue(const MissionData& data) {
    return Counter(GameDataManager::GameData(), data.condition, false);
}

int MissionManager::GetDailyProgressValue(const MissionData& data) {
    return Counter(GameDataManager::GameData(), data.condition, true);
}

// Codes 46 and 47 need recipe 20, and 54 and 55 need 20 + 4 = 24. Code 45 and below, or 56 and
// above, pass whatever recipes are held.
bool MissionManager::CheckAvailableMission(const MissionData& data, const std::vector<int>& myRecipe) {
    if (data.condition < FirstRecipeBoundCode || data.condition > LastFlavourCode) return true;
    const int recipe = FirstRecipeBoundFlavour + (data.condition - FirstRecipeBoundCode) / 2;
    return Contains(myRecipe, recipe);
}

// Does not check for an earlier payment; PayOnce does that before calling.
void MissionManager::GetReward(const MissionData& data) {
    GameData& record = GameDataManager::GameData();
    switch (data.RewardType()) {
        case MissionRewardType::Coin:
            if (CoinManager::ExistsInstance()) {
                CoinManager& wallet = CoinManager::Instance();
                wallet.AddCoin(data.reward);
                // The record takes the wallet's total after the addition, rather than adding the
                // reward itself, so the two agree.
                record.SetCoin(wallet.OwnCoin());
            } else {
                // No wallet on this screen: the coins go straight into the record.
                record.SetCoin(WrapAdd(record.Coin(), data.reward));
            }
            return;
        case MissionRewardType::ShopCustomizeCoin:
            // An empty function and a nullopt answer both lead to the direct addition; a returned
            // count, even 0, replaces the record's value.
            if (auto shown = addToCustomizeCounter ? addToCustomizeCounter(data.reward) : std::nullopt)
                record.ShopCustomizeCoin = *shown;
            else
                record.ShopCustomizeCoin = WrapAdd(record.ShopCustomizeCoin, data.reward);
            return;
    }
    // Reached by reward codes outside the enum, such as the default 0. PayOnce has marked and
    // saved nothing by then.
    throw std::out_of_range("rewardType");
}

// One pass over the rows tracks each condition's first unrewarded row and its latest row. For ids
// 1, 2, 3 of one condition with 1 achieved, the result is 2; with all three achieved it is 3 or
// nothing, depending on keepFinishedChains.
MissionRows MissionManager::FirstOpenRowPerCondition(const MissionRows& rows, const std::vector<int>& achieved,
                                                      bool keepFinishedChains) {
    struct Chain {
        int condition;
        std::shared_ptr<MissionData> open, last;
    };
    std::vector<Chain> chains;
    for (const auto& row : rows) {
        // A search through a vector, not a sorted map, keeps the chains in the order their
        // conditions first appear.
        auto chain = std::find_if(chains.begin(), chains.end(), [&](const Chain& c) { return c.condition == row->condition; });
        if (chain == chains.end()) chain = chains.insert(chains.end(), Chain{row->condition, nullptr, nullptr});
        chain->last = row;
        if (!chain->open && !Contains(achieved, row->id)) chain->open = row;
    }
    MissionRows result;
    for (const auto& chain : chains)
        if (chain.open) result.push_back(chain.open);
        else if (keepFinishedChains) result.push_back(chain.last);
    return result;
}

MissionRows MissionManager::NormalTabRows(const MissionRows& sheet, const GameData& data) {
    MissionRows offered;
    // Level filtering comes before the chain choice, so a chain ends at its last offered row. With
    // rows for levels 1 and 5 and a viewed level of 3, the first row stays listed after it is
    // rewarded.
    for (const auto& row : sheet)
        if (row->Category() == MissionCategory::Normal && row->shopLevel <= data.ViewedShopLevel) offered.push_back(row);
    MissionRows rows;
    for (const auto& row : FirstOpenRowPerCondition(offered, data.AchievedMission, true))
        if (CheckAvailableMission(*row, data.MyRecipes)) rows.push_back(row);
    // Three stable sorts, the last one deciding first: open before rewarded, reachable before
    // not, customise coins before coins.
    auto before = [&rows](auto key) {
        // True only when a has the property and b lacks it; equal rows keep the order left by the
        // previous sort, which is what lets the three passes combine.
        std::stable_sort(rows.begin(), rows.end(), [&key](const auto& a, const auto& b) { return key(*a) && !key(*b); });
    };
    // The weakest rule runs first. A reachable coin row therefore ends up above an unreachable
    // customise-coin row, as the next pass overrides this one.
    before([](const MissionData& row) { return row.RewardType() == MissionRewardType::ShopCustomizeCoin; });
    before([&data](const MissionData& row) { return Counter(data, row.condition, false) >= row.count; });
    before([&data](const MissionData& row) { return !Contains(data.AchievedMission, row.id); });
    return rows;
}

// The row has no sheet entry and keeps id 0, so its payment is recorded in dailyMissionCompleted
// and not in an id list.
MissionData MissionManager::AllDailyRow(const GameData& data) {
    MissionData row;
    row.category = static_cast<int>(MissionCategory::Daily);
    row.rewardType = static_cast<int>(MissionRewardType::ShopCustomizeCoin);
    row.reward = Const::DailyMissionCompleteRewardShopCustomizeCoin;
    row.count = static_cast<int>(data.dailyMissionIdArray.size());
    return row;
}

namespace {

// Pays a row once: nothing when the record already holds it as rewarded.
template <class Rewarded, class Book>
bool PayOnce(const MissionData& data, const std::string& what, Rewarded rewarded, Book book) {
    GameData& record = GameDataManager::GameData();
    // Tested when the payment runs, not when the button was clicked, so a second step for the same
    // row pays nothing.
    if (rewarded(record)) {
        engine::Log::Warning("missions: " + what + " was rewarded already; nothing paid");
        return false;
    }
    // Paying precedes marking, so an exception here leaves the row unmarked and open; the single
    // save afterwards stores the coins and the mark together.
    MissionManager::GetReward(data);
    book(record);
    GameDataManager::SaveGameData();
    return true;
}

}  // namespace

// The id added to AchievedMission is what makes FirstOpenRowPerCondition move on to the chain's
// next row.
bool MissionManager::PayNormalReward(const MissionData& data) {
    return PayOnce(
        data, "mission " + std::to_string(data.id), [&](const GameData& d) { return Contains(d.AchievedMission, data.id); },
        [&](GameData& d) { d.AchievedMission.push_back(data.id); });
}

// Daily ids go into their own list, whose length is also the all-daily row's progress.
bool MissionManager::PayDailyReward(const MissionData& data) {
    return PayOnce(
        data, "daily mission " + std::to_string(data.id),
        [&](const GameData& d) { return Contains(d.dailyMissionAchievedIdArray, data.id); },
        [&](GameData& d) { d.dailyMissionAchievedIdArray.push_back(data.id); });
}

bool MissionManager::PayAllDailyReward(const MissionData& data) {
    return PayOnce(
        data, "the all-daily reward", [](const GameData& d) { return d.dailyMissionCompleted; },
        [](GameData& d) { d.dailyMissionCompleted = true; });
}

}  // namespace popshop
