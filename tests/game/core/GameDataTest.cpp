/*
 * Checks the rules the progress record keeps: new-game defaults, balances with their running
 * totals, sales lists, daily resets and time limits. Most tests start from a fresh record, change
 * it through one method and then read the fields that should and should not have moved. Methods
 * that count touch a lifetime total and a daily one together, and the two are reset separately.
 * Tests on time pin the clock before creating the record, because the record takes its first time
 * stamps from it.
 */
#include <gtest/gtest.h>

#include "game/TestZone.h"
#include "core/GameData.h"

using namespace popshop;
using popshop::testing::PinnedClock;
using popshop::testing::ScopedTimeZone;
using popshop::testing::Utc;

namespace {

GameData FreshRecord() {
    GameData data = GameData::Create();
    // Completes the record the same way as after loading; this step supplies the first recipe when
    // the list is empty.
    data.OnDeserialized();
    return data;
}

}  // namespace

TEST(GameData, FreshRecordHoldsTheNewGameDefaults) {
    PinnedClock clock(Utc(2026, 5, 1, 10));
    GameData data = FreshRecord();
    EXPECT_EQ(data.MyRecipes, std::vector<int>{1});
    EXPECT_EQ(data.Pans, std::vector<int>{1});
    ASSERT_EQ(data.StorageTanks.size(), 1u);
    EXPECT_EQ(data.StorageTanks[0].Capacity, 20);
    EXPECT_EQ(data.StorageTanks[0].FlavorId, -1);
    EXPECT_TRUE(data.StorageTanks[0].Stocks.empty());
    EXPECT_EQ(data.ShopCustomizeMyItems, (std::vector<int>{3, 2, 5, 4, 1}));
    EXPECT_EQ(data.AutoCookLevel, 1);
    EXPECT_EQ(data.ShopCustomizeLevel, 1);
    EXPECT_EQ(data.MachineLevel, 1);
    EXPECT_EQ(data.stage, 1);
    // Unlike the stamps below, this one starts at zero, which makes the first daily missions due
    // at once.
    EXPECT_EQ(data.lastDailyMissionSetTime, 0);
    EXPECT_EQ(data.lastPlayedVersion, "1.1.0");
    EXPECT_EQ(data.WaitAddStock, (ProductStockData{0, ProductRarity::Normal, 0}));
    EXPECT_EQ(data.ShopCustomizeSettings, (ShopCustomizeSettings{1, 2, 3, 4, 5}));
    const int64_t now = Utc(2026, 5, 1, 10).ToBinary();
    for (int64_t stamp : {data.beginPlayTime, data.lastPlayTime, data.fertilizerTime, data.increaseCustomerTime,
                          data.kitchenRefreshTime, data.vipCustomerLimitTime, data.AutoCookFinishTime,
                          data.ScrollGameLastPlayTime})
        EXPECT_EQ(stamp, now);
}

TEST(GameData, FixUpsKeepOwnedValuesAndRaiseLowLevels) {
    // An all-zero record shows what the fix-ups do by themselves: they fill what is empty and
    // raise levels below 1, but leave existing recipes and level 5 alone.
    GameData data = GameData::Zeroed();
    data.MyRecipes = {4, 2};
    data.AutoCookLevel = -3;
    data.ShopCustomizeLevel = 5;
    data.achievedMission = {7, 9};
    data.OnDeserialized();
    EXPECT_EQ(data.MyRecipes, (std::vector<int>{4, 2}));
    EXPECT_EQ(data.AutoCookLevel, 1);
    EXPECT_EQ(data.ShopCustomizeLevel, 5);
    EXPECT_EQ(data.AchievedMission, (std::vector<int>{7, 9}));
    data.AchievedMission.push_back(11);
    data.DeliveredOrder = {3};
    // The lower-case array is what gets saved and the upper-case list is what the game edits.
    // Mission 11 reaches the array only through this call, so it has to run before writing.
    data.PreSerialize();
    EXPECT_EQ(data.achievedMission, (std::vector<int>{7, 9, 11}));
    EXPECT_EQ(data.deliveredOrder, std::vector<int>{3});
}

TEST(GameData, CoinSetterCountsGainsAndSpending) {
    GameData data = FreshRecord();
    // Direct assignment bypasses the counting, so the totals still start at zero.
    data.coin = 100;
    struct Step { int set; int totalAdd, totalSub; };
    // Only the difference from the old balance counts: 100 to 130 adds 30, 130 to 80 spends 50, an
    // equal value changes nothing, and 80 to 81 adds 1 more.
    for (auto [set, totalAdd, totalSub] : {Step{130, 30, 0}, {80, 30, 50}, {80, 30, 50}, {81, 31, 50}}) {
        data.SetCoin(set);
        EXPECT_EQ(data.Coin(), set);
        EXPECT_EQ(data.TotalAddCoin, totalAdd) << set;
        EXPECT_EQ(data.DailyTotalAddCoin, totalAdd) << set;
        EXPECT_EQ(data.TotalSubCoin, totalSub) << set;
        EXPECT_EQ(data.DailyTotalSubCoin, totalSub) << set;
    }
}

TEST(GameData, CornSeedCountsOnlyGains) {
    GameData data = FreshRecord();
    data.cornSeed = 10;
    data.SetCornSeed(4);
    // Going from 10 down to 4 is not recorded anywhere; the later rise from 4 to 12 counts as 8.
    EXPECT_EQ(data.TotalAddCornSeed, 0);
    data.SetCornSeed(12);
    EXPECT_EQ(data.TotalAddCornSeed, 8);
    EXPECT_EQ(data.DailyTotalAddCornSeed, 8);
    EXPECT_EQ(data.CornSeed(), 12);
}

TEST(GameData, PendingValuesMoveIntoTheBalance) {
    GameData data = FreshRecord();
    data.coin = 50;
    // A negative amount moves coins back from the balance to the pending value: pending 0 becomes
    // 20, the balance falls from 50 to 30, and the 20 count as spent.
    data.MoveCoin(-20);
    EXPECT_EQ(data.WaitAddCoin, 20);
    EXPECT_EQ(data.coin, 30);
    EXPECT_EQ(data.TotalSubCoin, 20);
    EXPECT_EQ(data.TotalAddCoin, 0);

    data.WaitAddCoin = 35;
    data.WaitAddHeart = 3;
    data.Heart = 10;
    // Adds the pending amounts to the balances, 30 + 35 = 65 coins and 10 + 3 = 13 hearts, and
    // then clears them so that a second call would add nothing.
    data.MoveAllWaitValue();
    EXPECT_EQ(data.coin, 65);
    EXPECT_EQ(data.TotalAddCoin, 35);
    EXPECT_EQ(data.Heart, 13);
    EXPECT_EQ(data.WaitAddCoin, 0);
    EXPECT_EQ(data.WaitAddHeart, 0);

    data.WaitAddHeart = 5;
    data.MoveHeart(2);
    EXPECT_EQ(data.WaitAddHeart, 3);
    EXPECT_EQ(data.Heart, 15);
}

TEST(GameData, CountersWrapInsteadOfOverflowing) {
    GameData data = FreshRecord();
    data.coin = INT32_MAX;
    data.MoveCoin(1);  // the balance wraps to INT32_MIN: counted as spending, as the 32-bit rules say
    EXPECT_EQ(data.coin, INT32_MIN);
    // Old balance minus new balance is 4294967295, which wraps to -1 in 32 bits.
    EXPECT_EQ(data.TotalSubCoin, -1);
    data.TotalCustomerCount = INT32_MAX;
    data.AddCustomerCount(1);
    EXPECT_EQ(data.TotalCustomerCount, INT32_MIN);
}

TEST(GameData, SalesListsKeepOneEntryPerFlavourAndGrade) {
    GameData data = FreshRecord();
    data.AddSalesCount(7, 2, ProductRarity::Gold);
    // The same flavour and grade again raises the existing entry from 2 to 4 instead of adding a
    // second one. In these lists Stock holds the number sold.
    data.AddSalesCount(7, 2, ProductRarity::Gold);
    const std::vector<ProductStockData> once{{7, ProductRarity::Gold, 4}};
    EXPECT_EQ(data.TotalSalesList, once);
    EXPECT_EQ(data.DailyTotalSalesList, once);
    EXPECT_EQ(data.OrderConditionCount, 4);
    EXPECT_EQ(data.RareTotalSales(), 4);
    EXPECT_EQ(data.TotalSales(), 4);
    EXPECT_EQ(data.GetTotalSalesByFlavorWithRare(7), 4);

    data.AddSalesCount(7, 1, ProductRarity::Normal);
    data.AddSalesCount(3, 5, ProductRarity::Silver);
    EXPECT_EQ(data.TotalSalesList.size(), 3u);
    // The rare total leaves out the Normal grade: 4 Gold and 5 Silver make 9, and the one Normal
    // sale brings the overall total to 10.
    EXPECT_EQ(data.RareTotalSales(), 9);
    EXPECT_EQ(data.TotalSales(), 10);
    EXPECT_EQ(data.GetTotalSalesByFlavor(7), 5);
    EXPECT_EQ(data.GetDailyTotalSalesByFlavorWithRare(7), 4);
    // An unsold flavour counts as zero and is not an error.
    EXPECT_EQ(data.GetTotalSalesByFlavor(99), 0);

    data.ResetDailyTotalCount();
    EXPECT_TRUE(data.DailyTotalSalesList.empty());
    EXPECT_EQ(data.DailyTotalSales(), 0);
    EXPECT_EQ(data.TotalSales(), 10);
}

TEST(GameData, TastingAddsHalfTheStockRoundedDown) {
    struct Case { int stock, added; };
    // The half is rounded down even for negatives: -1 gives -1, where plain integer division would
    // give 0.
    for (auto [stock, added] : {Case{3, 1}, {5, 2}, {1, 0}, {-1, -1}, {20, 10}}) {
        GameData data = FreshRecord();
        data.AddTastingCustomerCount(stock);
        EXPECT_EQ(data.TastingCount, added) << stock;
    }
}

TEST(GameData, ResetsTouchOnlyTheirStatistics) {
    GameData data = FreshRecord();
    data.SetCoin(40);
    data.AddAdCount();
    data.AddUseFertiliser();
    data.AddUseAdWalker();
    data.AddUseAutoCook();
    data.AddVipCustomerCount(2);
    data.TastingCount = 3;
    data.dailyLoginCount = 4;
    data.ResetNormalTotalCount();
    EXPECT_EQ(data.TotalAddCoin, 0);
    EXPECT_EQ(data.adCount, 0);
    EXPECT_EQ(data.TotalUseFertiliser + data.TotalUseAdWalker + data.TotalUseAutoCook + data.TotalVipCustomer, 0);
    // One AddAdCount call raised both adCount and the daily counter, and this reset clears only
    // the first.
    EXPECT_EQ(data.DailyWatchVideo, 1);
    EXPECT_EQ(data.DailyVipCustomer, 2);
    EXPECT_EQ(data.coin, 40);
    EXPECT_EQ(data.TastingCount, 3);
    EXPECT_EQ(data.dailyLoginCount, 4);
    data.ResetDailyTotalCount();
    EXPECT_EQ(data.DailyWatchVideo + data.DailyVipCustomer + data.DailyTotalAddCoin + data.DailyUseFertiliser, 0);
}

TEST(GameData, FinishTutorialOpensTheRewardedFeatures) {
    PinnedClock clock(Utc(2026, 5, 1, 10));
    GameData data = FreshRecord();
    data.FinishedFlags = TutorialFlag::CornField;
    // Moving the clock a day on proves that the stamps below are written by FinishTutorial and are
    // not left over from creation.
    clock.Set(Utc(2026, 5, 2, 9));
    data.FinishTutorial();
    // The new flag is added to those already set, so finished tutorials are kept.
    EXPECT_EQ(data.FinishedFlags, TutorialFlag::CornField | TutorialFlag::FirstPlay);
    const int64_t now = Utc(2026, 5, 2, 9).ToBinary();
    EXPECT_EQ(data.fertilizerTime, now);
    EXPECT_EQ(data.increaseCustomerTime, now);
    EXPECT_EQ(data.kitchenRefreshTime, now);
}

TEST(GameData, DayLimitsFallOnTheNextLocalMidnight) {
    ScopedTimeZone zone("Asia/Tokyo");
    // 23:59 local in Tokyo is 14:59 UTC.
    PinnedClock clock(Utc(2026, 5, 1, 14, 59));
    GameData data = FreshRecord();
    data.ScrollGameLastPlayTime = GameClock::UtcNowBinary();
    data.lastDailyMissionSetTime = GameClock::UtcNowBinary();
    clock.Set(Utc(2026, 5, 1, 14, 59, 30));
    // The limit is the midnight that follows the stored time in local terms, here 15:00 UTC, so 30
    // seconds remain.
    EXPECT_EQ(data.GetScrollGameLimitTime().TotalSeconds(), 30.0);
    EXPECT_EQ(data.GetDailyMissionLimitTime().TotalSeconds(), 30.0);
    clock.Set(Utc(2026, 5, 1, 15, 0, 0));  // local midnight
    EXPECT_EQ(data.GetScrollGameLimitTime().Ticks(), 0);
    // The second argument shifts the reset from midnight to a later hour of that day: at midnight,
    // a reset at 3 is still 3 hours away.
    EXPECT_EQ(data.CalcLimitTime(data.ScrollGameLastPlayTime, 3).TotalHours(), 3.0);
}

TEST(GameData, NewGameDailyMissionsAreDueAtOnce) {
    ScopedTimeZone zone("Asia/Tokyo");
    PinnedClock clock(Utc(2026, 5, 1, 10));
    GameData data = FreshRecord();
    // A stored time of zero means year 1, roughly 739,000 days before 2026, so the limit passed
    // long ago.
    EXPECT_LT(data.GetDailyMissionLimitTime().TotalDays(), -700000.0);
}

TEST(GameData, MapCodecKeepsPairsAndRefusesRepeatedKeys) {
    const std::vector<KeyValueOfintint> pairs{{3, 30}, {1, 10}};
    const auto map = GameData::ArrayToDictionary(pairs);
    EXPECT_EQ(map, (std::map<int, int>{{1, 10}, {3, 30}}));
    EXPECT_EQ(GameData::DictionaryToArray(map), (std::vector<KeyValueOfintint>{{1, 10}, {3, 30}}));
    EXPECT_TRUE(GameData::ArrayToDictionary({}).empty());
    // Repeated keys throw, because keeping either value would silently lose the other. Going
    // through a map also sorts the pairs by key.
    EXPECT_THROW(GameData::ArrayToDictionary({{1, 1}, {1, 2}}), std::invalid_argument);
}

// Converting time zero to a zone behind UTC would land before the first date that can be
// represented. The limit must still come out as long past.
TEST(GameData, NewGameDailyMissionsAreDueInZonesBehindUtc) {
    ScopedTimeZone zone("America/New_York");
    PinnedClock clock(Utc(2026, 5, 1, 10));
    GameData data = FreshRecord();
    EXPECT_LT(data.GetDailyMissionLimitTime().Ticks(), 0);
}

TEST(GameData, ATimeAtTheEndOfTheCalendarNeverResets) {
    PinnedClock clock(Utc(2026, 5, 1, 10));
    GameData data = FreshRecord();
    data.ScrollGameLastPlayTime = engine::DateTime::SpecifyKind(engine::DateTime::MaxValue(), engine::DateTimeKind::Utc).ToBinary();
    // There is no midnight after the last calendar day, so the largest time span stands in for an
    // overflow.
    EXPECT_EQ(data.GetScrollGameLimitTime(), engine::TimeSpan::MaxValue());
}
