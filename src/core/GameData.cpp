/*
 * Prepares the progress record for use and for saving, books balance and sales changes into
 * lifetime and daily counters, and works out the time left until daily resets. OnDeserialized
 * rebuilds the working lists from the saved arrays and PreSerialize copies them back, so a change
 * made only to a saved array is lost at the next save. Sales totals have no counters of their own:
 * they are summed from the sales lists on demand.
 */
#include "core/GameData.h"

#include <cmath>
#include <stdexcept>

#include "core/Const.h"
#include "core/GameClock.h"

namespace popshop {

namespace {

// Adds the stock of entries that pass both filters: a null flavorId lets every flavor through, and
// rareOnly drops Normal entries. With 5 Normal and 2 of another rarity the result is 7, or 2 with
// rareOnly. The sum is unsigned so that overflow wraps instead of being undefined.
int SumStock(const std::vector<ProductStockData>& list, bool rareOnly, const int* flavorId) {
    uint32_t sum = 0;
    for (const auto& entry : list) {
        if (rareOnly && entry.Rarity == ProductRarity::Normal) continue;
        if (flavorId && entry.FlavorId != *flavorId) continue;
        sum += static_cast<uint32_t>(entry.Stock);
    }
    return static_cast<int>(sum);
}

// Merges into the entry with the same flavor and rarity or appends a new one, so a list filled
// here holds one entry per pair. Selling 2 and then 3 of the same pair leaves a single entry of 5.
void AddSale(std::vector<ProductStockData>& list, int flavorId, int stock, ProductRarity rarity) {
    for (auto& entry : list) {
        if (entry.FlavorId == flavorId && entry.Rarity == rarity) {
            entry.Stock = WrapAdd(entry.Stock, stock);
            return;
        }
    }
    list.push_back({flavorId, rarity, stock});
}

}  // namespace

GameData GameData::Create() {
    GameData data;
    data.beginPlayTime = GameClock::UtcNowBinary();
    data.lastPlayTime = GameClock::UtcNowBinary();
    data.fertilizerTime = GameClock::UtcNowBinary();
    data.increaseCustomerTime = GameClock::UtcNowBinary();
    data.kitchenRefreshTime = GameClock::UtcNowBinary();
    data.vipCustomerLimitTime = GameClock::UtcNowBinary();
    data.AutoCookFinishTime = GameClock::UtcNowBinary();
    data.ScrollGameLastPlayTime = GameClock::UtcNowBinary();
    data.lastPlayedVersion = Const::DefaultAppVersion;
    data.stage = 1;
    data.MachineLevel = Const::DefaultMachineLevel;
    // Left at zero rather than stamped with now, so a new record does not look as if its missions
    // had been set today.
    data.lastDailyMissionSetTime = 0;
    return data;
}

void GameData::PreDeserialize() {
    // Absent lists already read as empty ones and absent nested records as new ones; what is
    // left is rebuilding the working lists.
    AchievedMission.assign(achievedMission.begin(), achievedMission.end());
    DeliveredOrder.assign(deliveredOrder.begin(), deliveredOrder.end());
}

// Must run before play starts, not during it: rebuilding the working lists drops missions and
// orders added since the last PreSerialize. The other steps only fill what is empty or not
// positive, so owned items and reached levels survive.
void GameData::OnDeserialized() {
    PreDeserialize();
    if (MyRecipes.empty()) MyRecipes = {Const::DefaultRecipeId};
    if (StorageTanks.empty()) InitTank();
    if (Pans.empty()) Pans = {Const::DefaultPanId};
    if (AutoCookLevel <= 0) AutoCookLevel = 1;
    if (ShopCustomizeLevel <= 0) ShopCustomizeLevel = 1;
    if (ShopCustomizeMyItems.empty())
        ShopCustomizeMyItems = {Const::ShopCustomizeDefaultCartId, Const::ShopCustomizeDefaultDecoration1Id,
                                Const::ShopCustomizeDefaultDecoration2Id, Const::ShopCustomizeDefaultStockId,
                                Const::ShopCustomizeDefaultSignBoardId};
}

void GameData::PreSerialize() {
    achievedMission.assign(AchievedMission.begin(), AchievedMission.end());
    deliveredOrder.assign(DeliveredOrder.begin(), DeliveredOrder.end());
}

// A repeated key throws instead of letting the first or last value win.
std::map<int, int> GameData::ArrayToDictionary(const std::vector<KeyValueOfintint>& array) {
    std::map<int, int> map;
    for (const auto& pair : array) {
        if (!map.emplace(pair.Key, pair.Value).second)
            throw std::invalid_argument("An item with the same key has already been added: " + std::to_string(pair.Key));
    }
    return map;
}

// Items come out in ascending key order, whatever order an array had before it became a map.
std::vector<KeyValueOfintint> GameData::DictionaryToArray(const std::map<int, int>& map) {
    std::vector<KeyValueOfintint> array;
    for (const auto& [key, value] : map) array.push_back({key, value});
    return array;
}

// Takes the new balance, not a difference, and so does ChangeCoin, which forwards here. From 100,
// setting 130 books 30 as gained and setting 80 books 20 as spent; setting 100 again books zero.
void GameData::SetCoin(int value) {
    if (value > coin) {
        const int gained = WrapSub(value, coin);
        TotalAddCoin = WrapAdd(TotalAddCoin, gained);
        DailyTotalAddCoin = WrapAdd(DailyTotalAddCoin, gained);
    } else {
        const int spent = WrapSub(coin, value);
        TotalSubCoin = WrapAdd(TotalSubCoin, spent);
        DailyTotalSubCoin = WrapAdd(DailyTotalSubCoin, spent);
    }
    coin = value;
}

// Only a rise is booked; a drop changes the balance and leaves the statistics alone.
void GameData::SetCornSeed(int value) {
    if (value > cornSeed) {
        const int gained = WrapSub(value, cornSeed);
        TotalAddCornSeed = WrapAdd(TotalAddCornSeed, gained);
        DailyTotalAddCornSeed = WrapAdd(DailyTotalAddCornSeed, gained);
    }
    cornSeed = value;
}

// Shifts an amount from pending to balance, so their sum stays the same. With 100 coins and 50
// pending, moving 30 leaves 130 and 20 and books 30 as gained.
void GameData::MoveCoin(int value) {
    WaitAddCoin = WrapSub(WaitAddCoin, value);
    const int balance = WrapAdd(coin, value);
    if (balance > coin) {
        TotalAddCoin = WrapAdd(TotalAddCoin, value);
        DailyTotalAddCoin = WrapAdd(DailyTotalAddCoin, value);
    } else {
        // A negative move counts as spending: subtracting it raises the spent total.
        TotalSubCoin = WrapSub(TotalSubCoin, value);
        DailyTotalSubCoin = WrapSub(DailyTotalSubCoin, value);
    }
    coin = balance;
}

void GameData::MoveHeart(int value) {
    WaitAddHeart = WrapSub(WaitAddHeart, value);
    Heart = WrapAdd(Heart, value);
}

// MoveCoin receives the pending amount by value, so subtracting it from WaitAddCoin leaves exactly
// zero. By reference, the amount would already be zero when the balance is computed.
void GameData::MoveAllWaitValue() {
    MoveCoin(WaitAddCoin);
    Heart = WrapAdd(Heart, WaitAddHeart);
    WaitAddHeart = 0;
}

// The lifetime and daily counters rise together here and in the similar methods below, but each
// group is cleared by its own reset.
void GameData::AddCustomerCount(int value) {
    TotalCustomerCount = WrapAdd(TotalCustomerCount, value);
    DailyTotalCustomerCount = WrapAdd(DailyTotalCustomerCount, value);
}

void GameData::AddVipCustomerCount(int value) {
    TotalVipCustomer = WrapAdd(TotalVipCustomer, value);
    DailyVipCustomer = WrapAdd(DailyVipCustomer, value);
}

void GameData::AddAdCount() {
    adCount = WrapAdd(adCount, 1);
    DailyWatchVideo = WrapAdd(DailyWatchVideo, 1);
}

void GameData::AddUseFertiliser() {
    TotalUseFertiliser = WrapAdd(TotalUseFertiliser, 1);
    DailyUseFertiliser = WrapAdd(DailyUseFertiliser, 1);
}

void GameData::AddUseAdWalker() {
    TotalUseAdWalker = WrapAdd(TotalUseAdWalker, 1);
    DailyUseAdWalker = WrapAdd(DailyUseAdWalker, 1);
}

void GameData::AddUseAutoCook() {
    TotalUseAutoCook = WrapAdd(TotalUseAutoCook, 1);
    DailyUseAutoCook = WrapAdd(DailyUseAutoCook, 1);
}

// The order count grows with each sale, whatever its flavor or rarity, while the two lists keep
// those apart.
void GameData::AddSalesCount(int flavorId, int stock, ProductRarity rarity) {
    OrderConditionCount = WrapAdd(OrderConditionCount, stock);
    AddSale(TotalSalesList, flavorId, stock, rarity);
    AddSale(DailyTotalSalesList, flavorId, stock, rarity);
}

int GameData::TotalSales() const { return SumStock(TotalSalesList, false, nullptr); }
int GameData::RareTotalSales() const { return SumStock(TotalSalesList, true, nullptr); }
int GameData::DailyTotalSales() const { return SumStock(DailyTotalSalesList, false, nullptr); }
int GameData::DailyRareTotalSales() const { return SumStock(DailyTotalSalesList, true, nullptr); }
int GameData::GetTotalSalesByFlavor(int id) const { return SumStock(TotalSalesList, false, &id); }
// Counts only the entries of this flavor that are not Normal; the method without the suffix counts
// both kinds together.
int GameData::GetTotalSalesByFlavorWithRare(int id) const { return SumStock(TotalSalesList, true, &id); }
int GameData::GetDailyTotalSalesByFlavor(int id) const { return SumStock(DailyTotalSalesList, false, &id); }
int GameData::GetDailyTotalSalesByFlavorWithRare(int id) const { return SumStock(DailyTotalSalesList, true, &id); }

// Each call rounds down on its own: 5 adds 2, and two calls with 1 add nothing where one call with
// 2 adds 1. A negative value also goes down, so -3 adds -2.
void GameData::AddTastingCustomerCount(int value) {
    const float half = static_cast<float>(value) * 0.5f;
    TastingCount = WrapAdd(TastingCount, static_cast<int>(std::floor(half)));
}

// Clearing the list is what brings TotalSales and its per-flavor variants back to zero. The daily
// counters are not touched.
void GameData::ResetNormalTotalCount() {
    TotalAddCoin = TotalSubCoin = TotalAddCornSeed = TotalCustomerCount = adCount = 0;
    BulkOrderDeliveredCount = TotalVipCustomer = TotalUseFertiliser = TotalUseAdWalker = TotalUseAutoCook = 0;
    TotalSalesList.clear();
}

// Resets counters only: the mission id lists, the completed mark and lastDailyMissionSetTime keep
// their values.
void GameData::ResetDailyTotalCount() {
    DailyTotalAddCornSeed = DailyTotalCustomerCount = DailyTotalAddCoin = DailyTotalSubCoin = 0;
    DailyRecipeGetCount = DailyBulkOrderDeliveredCount = DailyVipCustomer = DailyWatchVideo = 0;
    DailyUseFertiliser = DailyUseAdWalker = DailyUseAutoCook = 0;
    DailyTotalSalesList.clear();
}

// Replaces all existing tanks with a single one, so calling it on a record in play discards what
// they held. OnDeserialized calls it only when there are none.
void GameData::InitTank() {
    StorageTanks.clear();
    StorageTank tank;
    tank.Capacity = Const::TankCapacity;
    tank.FlavorId = -1;
    StorageTanks.push_back(tank);
}

// Adds the FirstPlay bit and keeps the others, so flags of 2 become 3. The three timers restart
// from this moment.
void GameData::FinishTutorial() {
    FinishedFlags = FinishedFlags | TutorialFlag::FirstPlay;
    fertilizerTime = GameClock::UtcNowBinary();
    increaseCustomerTime = GameClock::UtcNowBinary();
    kitchenRefreshTime = GameClock::UtcNowBinary();
}

namespace {

// A stored time at the very end of the calendar has no next day: its reset never comes.
template <class Reset>
engine::TimeSpan TimeUntil(Reset reset) {
    // The reset time arrives as a callable rather than a value so that its date arithmetic runs
    // inside this try.
    try {
        return reset() - GameClock::LocalNow();
    } catch (const std::out_of_range&) {
        return engine::TimeSpan::MaxValue();
    }
}

}  // namespace

engine::TimeSpan GameData::GetDailyMissionLimitTime() const {
    return TimeUntil([this] {
        const double offset = Const::DailyMissionResetOffset;
        const auto local = engine::DateTime::FromBinary(lastDailyMissionSetTime).ToLocalTime();
        // Shifting by the offset before taking the date moves the day boundary, and the last step
        // shifts back. With an offset of -4 the day starts at 04:00: a time of 03:00 on the 2nd
        // becomes 23:00 on the 1st, the next midnight is the 2nd, and the reset falls at 04:00 on
        // the 2nd.
        return local.AddHours(offset).Date().AddDays(1).AddHours(-offset);
    });
}

// The offset is added only after the next midnight is found, so the day itself still changes at
// midnight. With an offset of 4, a stamp of 03:00 on the 2nd resets at 04:00 on the 3rd.
engine::TimeSpan GameData::CalcLimitTime(int64_t timeBinary, int offsetHours) {
    return TimeUntil([=] {
        const auto local = engine::DateTime::FromBinary(timeBinary).ToLocalTime();
        return local.Date().AddDays(1).AddHours(offsetHours);
    });
}

engine::TimeSpan GameData::GetScrollGameLimitTime() const {
    return CalcLimitTime(ScrollGameLastPlayTime, Const::ScrollGameDailyResetOffsetHours);
}

}  // namespace popshop
