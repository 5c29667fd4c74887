// The progress observer: the poll's period and pushes, the mission flag's full, counter and sales
// checks, and the daily roll-over (when it waits, what it resets, what it picks), also from a new
// record's minimum date in any time zone.
#include <gtest/gtest.h>

#include <set>

#include "tests/game/shop/MissionTestSupport.h"

namespace popshop {
namespace {

using testing::Daily;
using testing::Normal;
using testing::Row;
using testing::Type;

class Observer : public testing::MissionFixture {
protected:
    GameDataObserver& observer() { return GameDataObserver::Instance(); }
    bool Flag() { return observer().updateMissionAchieved.Value(); }
    // The daily pool of most tests: two ordinary rows and one special.
    void UseDailyPool() {
        UseMissions({Row(101, Daily, 1, 1, 5), Row(102, Daily, 1, 2, 5), Row(103, Daily, 1, 58, 1)});
    }
};

TEST_F(Observer, NothingIsPushedBeforeTheFirstPeriodThenEveryPollPushesChangedOrNot) {
    std::vector<int> hearts, levels;
    OpenKitchen();
    observer().HeartObserver().Subscribe([&](int v) { hearts.push_back(v); }).AddTo(observer());
    observer().ShopLevelObserver().Subscribe([&](int v) { levels.push_back(v); }).AddTo(observer());
    rt.StepSeconds(0.15f);
    EXPECT_TRUE(hearts.empty());
    Data().Heart = 4;
    rt.StepSeconds(0.3f);
    EXPECT_EQ(hearts, (std::vector<int>{4, 4}));
    EXPECT_EQ(levels, (std::vector<int>{1, 1}));
    // A new period restarts the poll with it.
    observer().checkInterval.SetValue(1.f);
    rt.StepSeconds(0.9f);
    EXPECT_EQ(hearts.size(), 2u);
    rt.StepSeconds(0.2f);
    EXPECT_EQ(hearts.size(), 3u);
}

TEST_F(Observer, TheSceneCounterDropsRepeatsAndCountsTheOpenDialogs) {
    OpenKitchen();
    std::vector<int> counts;
    observer().SceneCounter().Subscribe([&](int v) { counts.push_back(v); }).AddTo(observer());
    rt.StepSeconds(0.5f);
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::SettingsDialog);
    rt.StepSeconds(0.5f);
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
}

TEST_F(Observer, TheFlagRisesWithTheChecksAndDropsOnlyAtAFullCheck) {
    UseMissions({Row(1, Normal, 1, 3, 5), Row(2, Normal, 1, 56, 1), Row(3, Normal, 2, 1, 1),
                 Row(101, Daily, 1, 57, 1)});
    Data().dailyMissionIdArray = {101};
    Data().dailyMissionCompleted = false;
    OpenKitchen();
    rt.StepSeconds(0.25f);
    EXPECT_FALSE(Flag());
    // Selling goods: the sales check at the next poll.
    Data().AddSalesCount(1, 5, ProductRarity::Normal);
    rt.StepSeconds(0.2f);
    EXPECT_TRUE(Flag());
    // Collecting it: the normal reward count changes, the full check clears the flag.
    Data().AchievedMission.push_back(1);
    rt.StepSeconds(0.2f);
    EXPECT_FALSE(Flag());
    // A watched video and a VIP (no stream watches them) wait for a check of any kind...
    Data().AddAdCount();
    Data().AddVipCustomerCount(1);
    rt.StepSeconds(0.6f);
    EXPECT_FALSE(Flag());
    // ...such as a change of a watched counter.
    Data().ChangeCornSeed(3);
    rt.StepSeconds(0.2f);
    EXPECT_TRUE(Flag());
    // Nothing is reachable any more: counter checks leave the flag up, a full check clears it.
    Data().adCount = 0;
    Data().dailyMissionAchievedIdArray = {101};
    Data().dailyMissionCompleted = true;
    Data().ChangeCornSeed(9);
    rt.StepSeconds(0.2f);
    EXPECT_TRUE(Flag());
    observer().CheckMissionProgress();
    EXPECT_FALSE(Flag());
    // The level rises: the chain of level 2 opens, reachable at once.
    Data().ViewedShopLevel = 2;
    rt.StepSeconds(0.2f);
    EXPECT_TRUE(Flag());
}

TEST_F(Observer, ZeroOfZeroDailyMissionsCountsAsAllAchieved) {
    UseMissions({});
    Data().ViewedShopLevel = 0;  // before the first roll-over
    Data().dailyMissionIdArray.clear();
    Data().dailyMissionCompleted = false;
    OpenKitchen();
    rt.StepSeconds(0.25f);
    EXPECT_TRUE(Flag());
    EXPECT_EQ(Data().dailyLoginCount, 0);  // no roll-over at level 0
}

TEST_F(Observer, TheRollOverRunsBeforeTheSamePollsFullCheck) {
    UseDailyPool();
    Data().lastDailyMissionSetTime = UtcNow().AddDays(-1).ToBinary();
    Data().dailyMissionIdArray = {101};
    Data().dailyMissionAchievedIdArray = {101};
    Data().dailyMissionCompleted = false;  // yesterday's all-daily reward, never collected
    OpenKitchen();
    rt.StepSeconds(0.25f);
    EXPECT_EQ(Data().dailyMissionIdArray.size(), 3u);
    EXPECT_FALSE(Flag());  // the full check saw the new, unreached set
}

TEST_F(Observer, TheRollOverResetsTheDayAndPicksANewSet) {
    UseDailyPool();
    Data().lastDailyMissionSetTime = UtcNow().AddDays(-2).ToBinary();
    Data().dailyMissionAchievedIdArray = {7};
    Data().dailyMissionCompleted = true;
    Data().DailyTotalAddCornSeed = 40;
    Data().AddSalesCount(2, 3, ProductRarity::Normal);
    Data().dailyLoginCount = 4;
    OpenKitchen();
    rt.StepSeconds(0.25f);
    const GameData saved = Reloaded();
    EXPECT_TRUE(saved.dailyMissionAchievedIdArray.empty());
    EXPECT_FALSE(saved.dailyMissionCompleted);
    EXPECT_EQ(saved.DailyTotalAddCornSeed, 0);
    EXPECT_TRUE(saved.DailyTotalSalesList.empty());
    EXPECT_EQ(saved.TotalSales(), 3);
    EXPECT_EQ(saved.dailyLoginCount, 5);
    const auto setAt = engine::DateTime::FromBinary(saved.lastDailyMissionSetTime);
    EXPECT_LE(setAt, UtcNow());  // at the poll that rolled over
    EXPECT_GT(setAt, UtcNow().AddSeconds(-0.25));
    ASSERT_EQ(saved.dailyMissionIdArray.size(), 3u);
    EXPECT_EQ(std::set<int>(saved.dailyMissionIdArray.begin(), saved.dailyMissionIdArray.begin() + 2),
              (std::set<int>{101, 102}));
    EXPECT_EQ(saved.dailyMissionIdArray[2], 103);
    rt.StepSeconds(1.f);
    EXPECT_EQ(Data().dailyLoginCount, 5);  // once a day
}

TEST_F(Observer, TheRollOverWaitsForTheDialogsToCloseAndForAClockSetBackToCatchUp) {
    UseDailyPool();
    SetUtcNow(testing::Utc(2027, 3, 10, 12, 0, 0));
    Data().lastDailyMissionSetTime = testing::Utc(2027, 3, 9, 20, 0, 0).ToBinary();
    OpenKitchen();
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::SettingsDialog);
    rt.StepSeconds(0.5f);
    EXPECT_EQ(Data().dailyLoginCount, 0);  // a dialog is open
    TransitionManager::Instance().UnloadScene(GameScenes::SettingsDialog);
    rt.StepSeconds(0.25f);
    EXPECT_EQ(Data().dailyLoginCount, 1);  // the first poll after it closed

    // The clock goes back a day: nothing until it is later than the last set and past midnight.
    SetUtcNow(testing::Utc(2027, 3, 9, 12, 0, 0));
    rt.StepSeconds(0.5f);
    SetUtcNow(testing::Utc(2027, 3, 10, 23, 0, 0));
    rt.StepSeconds(0.5f);
    EXPECT_EQ(Data().dailyLoginCount, 1);
    SetUtcNow(testing::Utc(2027, 3, 11, 0, 0, 1));
    rt.StepSeconds(0.25f);
    EXPECT_EQ(Data().dailyLoginCount, 2);
}

TEST_F(Observer, ANewRecordsMinimumDateRollsOverInAnyTimeZone) {
    UseDailyPool();
    // Kiribati (+14), Baker Island (-12), Nepal (+5:45), Newfoundland (-3:30).
    for (const char* zone : {"UTC0", "KIT-14", "BIT12", "NPT-5:45", "NST3:30"}) {
        testing::ScopedTimeZone local(zone);
        Data().lastDailyMissionSetTime = 0;
        Data().dailyMissionIdArray.clear();
        Data().dailyLoginCount = 0;
        EXPECT_LE(Data().GetDailyMissionLimitTime(), engine::TimeSpan()) << zone;
        if (!GameDataObserver::ExistsInstance()) OpenKitchen();
        rt.StepSeconds(0.25f);
        EXPECT_EQ(Data().dailyLoginCount, 1) << zone;
        EXPECT_EQ(Data().dailyMissionIdArray.size(), 3u) << zone;
    }
}

TEST_F(Observer, TheDailyPickTakesTwoOrdinaryRowsAndOneSpecial) {
    auto rows = [](std::vector<MissionData> list) {
        MissionRows shared;
        for (auto& row : list) shared.push_back(std::make_shared<MissionData>(row));
        return shared;
    };
    const MissionData a = Row(1, Daily, 1, 1, 1), b = Row(2, Daily, 1, 2, 1), c = Row(3, Daily, 1, 3, 1);
    const MissionData fertiliser = Row(4, Daily, 1, 58, 1), walker = Row(5, Daily, 1, 59, 1);
    struct Case { const char* name; MissionRows candidates; std::size_t size; bool specialLast; };
    for (const auto& [name, candidates, size, specialLast] :
         {Case{"three and two", rows({a, fertiliser, b, walker, c}), 3, true},
          Case{"one ordinary", rows({fertiliser, a}), 2, true},
          Case{"only special", rows({walker}), 1, true},
          Case{"no special", rows({a, b, c}), 2, false},
          Case{"nothing", rows({}), 0, false}}) {
        engine::LogCapture log;
        const auto ids = GameDataObserver::PickDailyMissions(candidates);
        EXPECT_EQ(ids.size(), size) << name;
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << name;  // distinct
        if (specialLast) {
            EXPECT_GE(ids.back(), 4) << name;
        }
        for (std::size_t i = 0; i + 1 < ids.size(); ++i) EXPECT_LE(ids[i], 3) << name;
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "ordinary missions only"), !specialLast) << name;
    }
    // With one ordinary candidate it comes first, the special one after it.
    EXPECT_EQ(GameDataObserver::PickDailyMissions(rows({fertiliser, a})), (std::vector<int>{1, 4}));
}

TEST_F(Observer, TheRollOverPicksOnlyRowsOpenAtTheLevelAndWithTheirRecipe) {
    UseMissions({Row(101, Daily, 1, 1, 5), Row(102, Daily, 3, 2, 5), Row(103, Daily, 1, 46, 5),
                 Row(104, Daily, 1, 58, 1), Row(105, Daily, 2, 59, 1), Row(1, Normal, 1, 3, 1)});
    Data().lastDailyMissionSetTime = 0;
    OpenKitchen();
    rt.StepSeconds(0.25f);
    EXPECT_EQ(Data().dailyMissionIdArray, (std::vector<int>{101, 104}));
}

}  // namespace
}  // namespace popshop
