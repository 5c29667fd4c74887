// Missions: the counters each condition measures, the recipe test of the shop-only flavours, the
// Normal tab's choice and order, the dialog's rows and badges, and rewards paid once, only when
// the achievement dialog closes, into the wallet on screen or else the record.
#include <gtest/gtest.h>

#include "market/ShopCustomizeCoinManager.h"
#include "shell/HeaderManager.h"
#include "shop/CoinManager.h"
#include "tests/game/shop/MissionTestSupport.h"

namespace popshop {
namespace {

using testing::Daily;
using testing::Normal;
using testing::Row;
using testing::Type;

// Tests missions at two depths: static MissionManager functions called on hand-made rows, and the
// real dialog driven by button presses and simulated time. Both work on the one record behind
// Data(), and Reloaded() shows what reached the save. A dialog test first sets up rows and
// counters, then opens the kitchen and the dialog, then collects; collecting only opens the
// achievement dialog, and closing that one pays. What the mission dialog tells its opener ends up
// in the fixture's closes and achievedReports.
class Missions : public testing::MissionFixture {};

TEST_F(Missions, EachConditionReadsItsLifetimeAndDailyCounter) {
    GameData& d = Data();
    // Most lifetime values are the daily value plus ten, and the daily values differ from each
    // other, so reading a wrong counter shows up as a wrong number.
    d.TotalAddCornSeed = 11, d.DailyTotalAddCornSeed = 1;
    d.TotalCustomerCount = 12, d.DailyTotalCustomerCount = 2;
    d.AddSalesCount(1, 5, ProductRarity::Normal);
    d.AddSalesCount(1, 3, ProductRarity::Gold);
    d.AddSalesCount(20, 4, ProductRarity::Yellow);
    // AddSalesCount feeds both the lifetime and the daily list. Clearing the daily one here leaves
    // the 12 earlier sales in the lifetime count only.
    d.DailyTotalSalesList.clear();
    d.AddSalesCount(1, 2, ProductRarity::Silver);  // today: 2 rare salt only (also counted for life)
    d.TotalSubCoin = 15, d.DailyTotalSubCoin = 5;
    // The lifetime recipe count is the size of the owned list, 3 here, while the daily one is a
    // counter of its own.
    d.MyRecipes = {1, 2, 3}, d.DailyRecipeGetCount = 1;
    d.BulkOrderDeliveredCount = 17, d.DailyBulkOrderDeliveredCount = 7;
    d.adCount = 18, d.DailyWatchVideo = 8;
    d.TotalVipCustomer = 19, d.DailyVipCustomer = 9;
    d.TotalUseFertiliser = 20, d.DailyUseFertiliser = 10;
    d.TotalUseAdWalker = 21, d.DailyUseAdWalker = 11;
    d.TotalUseAutoCook = 22, d.DailyUseAutoCook = 12;
    struct Case { int condition, lifetime, daily; };
    // Sales add up to 5 + 3 + 4 + 2 = 14 for condition 3, and the rare ones among them to 3 + 4 +
    // 2 = 9 for condition 4. Salt alone gives 10 for condition 8 and 5 rare for condition 9.
    // Conditions 0 and 61 lie outside the known range and read 0 instead of failing.
    for (auto [condition, lifetime, daily] :
         {Case{1, 11, 1}, {2, 12, 2}, {3, 14, 2}, {4, 9, 2}, {5, 15, 5}, {6, 3, 1}, {7, 17, 7},
          {8, 10, 2}, {9, 5, 2}, {10, 0, 0}, {46, 4, 0}, {47, 4, 0}, {48, 0, 0},
          {56, 18, 8}, {57, 19, 9}, {58, 20, 10}, {59, 21, 11}, {60, 22, 12}, {0, 0, 0}, {61, 0, 0}}) {
        // The row is a Normal one in both calls: the function called decides between lifetime and
        // daily, not the row's category.
        const MissionData row = Row(1, Normal, 1, condition, 1);
        EXPECT_EQ(MissionManager::GetProgressValue(row), lifetime) << condition;
        EXPECT_EQ(MissionManager::GetDailyProgressValue(row), daily) << condition;
    }
}

TEST_F(Missions, TheShopOnlyFlavoursWaitForTheirRecipe) {
    struct Case { int condition; std::vector<int> recipes; bool open; };
    // Two neighbouring conditions share a recipe: 46 and 47 need 20, 48 and 49 need 21, and so on
    // up to 55 with 24. Conditions 45 and 56 are the open neighbours on either side, and 48 with
    // recipe 20 shows that another flavour's recipe does not help.
    for (const auto& [condition, recipes, open] :
         {Case{8, {}, true}, {45, {}, true}, {46, {}, false}, {46, {20}, true}, {47, {20}, true}, {48, {20}, false},
          {49, {21}, true}, {50, {22}, true}, {53, {23}, true}, {54, {24}, true}, {55, {23}, false}, {56, {}, true}})
        EXPECT_EQ(MissionManager::CheckAvailableMission(Row(1, Normal, 1, condition, 1), recipes), open) << condition;
}

TEST_F(Missions, TheNormalTabPutsOpenThenReachableThenCustomiseCoinRowsFirst) {
    MissionRows sheet;
    // Rows 1 and 2 share condition 1 and so form a chain: row 2 stays hidden until row 1 is
    // achieved.
    for (const auto& row : {Row(1, Normal, 1, 1, 10), Row(2, Normal, 1, 1, 20), Row(3, Normal, 1, 2, 5, Type::ShopCustomizeCoin, 2),
                            Row(4, Normal, 1, 3, 5, Type::ShopCustomizeCoin, 2), Row(5, Normal, 1, 5, 5), Row(6, Normal, 1, 6, 1),
                            Row(7, Normal, 5, 7, 1), Row(8, Normal, 1, 46, 1), Row(9, Normal, 1, 4, 1), Row(10, Daily, 1, 1, 1)})
        sheet.push_back(std::make_shared<MissionData>(row));
    GameData& d = Data();
    d.TotalAddCornSeed = 10;   // row 1 reachable
    // Yellow counts as a rare sale, which is why one call serves both the all-sales row 4 and the
    // rare-sales row 9.
    d.AddSalesCount(1, 5, ProductRarity::Yellow);  // rows 4 and 9 reachable
    d.AchievedMission = {9};   // a finished chain: shown, rewarded, last
    auto ids = [&] {
        std::vector<int> shown;
        for (const auto& row : MissionManager::NormalTabRows(sheet, d)) shown.push_back(row->id);
        return shown;
    };
    // Not shown: row 7 (level 5), row 8 (recipe 20 not owned), row 10 (daily).
    EXPECT_EQ(ids(), (std::vector<int>{4, 1, 6, 3, 5, 9}));
    // With row 1 achieved, row 2 takes its place but is short at 10 of 20. Row 9 is achieved too,
    // yet it stays because no row follows it in its chain. Level 5 and recipe 20 now let in rows 7
    // and 8.
    d.AchievedMission = {9, 1};
    d.MyRecipes = {1, 20};
    d.ViewedShopLevel = 5;
    EXPECT_EQ(ids(), (std::vector<int>{4, 6, 3, 2, 5, 7, 8, 9}));
}

TEST_F(Missions, ARewardIsPaidOnlyWhenTheAchievementDialogClosesAndTheBadgeDropsAtTheClick) {
    // Rows 1 and 2 are one chain, so only the first shows. Row 3 is far from its target and gives
    // an uncollectable row to compare with.
    UseMissions({Row(1, Normal, 1, 1, 10, Type::Coin, 30), Row(2, Normal, 1, 1, 40, Type::Coin, 50),
                 Row(3, Normal, 1, 2, 99, Type::Coin, 10)});
    Data().coin = 100;
    Data().TotalAddCornSeed = 12;
    // The record is filled before the kitchen opens, so the wallet on screen starts from the same
    // 100 coins that the payment is added to.
    OpenKitchen();
    MissionManager& dialog = OpenMissions();
    EXPECT_EQ(dialog.listView.get()->CurrentTab(), Daily);  // it opens on the Daily tab
    EXPECT_TRUE(dialog.timeLimitText.get()->gameObject().activeSelf());
    dialog.listView.get()->normalTab.get()->button.get()->Press();
    rt.StepFrames(1);
    EXPECT_FALSE(dialog.timeLimitText.get()->gameObject().activeSelf());
    auto rows = Rows(dialog, Normal);
    ASSERT_EQ(rows.size(), 2u);
    MissionView& corn = *rows[0];
    EXPECT_EQ(Progress(corn), "12 / 10");  // the true count past the target, with a full bar
    // The bar stops at 1 although 12 / 10 would be 1.2.
    EXPECT_FLOAT_EQ(corn.progressBar.get()->value(), 1.f);
    EXPECT_TRUE(Collectable(corn));
    EXPECT_FALSE(Collectable(*rows[1]));
    EXPECT_TRUE(Shown(rows[1]->disableObject));
    EXPECT_EQ(dialog.normalIndicateFlag, 1);
    EXPECT_TRUE(Shown(dialog.listView.get()->normalTab.get()->indicator));

    Collect(corn);
    // The click alone takes the row out of the badge count. The checks further down show that
    // neither coins nor the achieved list have moved at this point.
    EXPECT_EQ(dialog.normalIndicateFlag, 0);
    EXPECT_FALSE(Shown(dialog.listView.get()->normalTab.get()->indicator));
    ASSERT_TRUE(Loaded(GameScenes::MissionAchievement));
    auto* achievement = engine::Object::FindObjectOfType<MissionCompleteView>();
    EXPECT_EQ(achievement->coinText.get()->text(), "30");
    EXPECT_TRUE(Shown(achievement->normalMissionObject));
    EXPECT_FALSE(Shown(achievement->dailyMissionObject));
    EXPECT_TRUE(Shown(achievement->coinObject));
    EXPECT_EQ(Data().Coin(), 100);  // nothing paid yet
    EXPECT_TRUE(Data().AchievedMission.empty());

    CloseAchievement();
    EXPECT_FALSE(Loaded(GameScenes::MissionAchievement));
    // The wallet and the record must agree on 100 + 30, since the payment goes through the wallet
    // while one is on screen.
    EXPECT_EQ(CoinManager::Instance().OwnCoin(), 130);
    EXPECT_EQ(Data().Coin(), 130);
    EXPECT_EQ(Reloaded().achievedMission, std::vector<int>{1});  // the saved array
    // The views are fetched again because the list now starts with another mission.
    rows = Rows(dialog, Normal);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Progress(*rows[0]), "12 / 40");  // the chain's next row
    // The report is false because nothing else can be collected: row 2 stands at 12 of 40 and row
    // 3 at 0 of 99.
    EXPECT_EQ(achievedReports, std::vector<bool>{false});
    // The mission handed to the achievement dialog has left the cache, so a later dialog cannot
    // pick it up.
    EXPECT_FALSE(LocalCacheManager::Exists(MissionManager::MissionDataTag));
}

TEST_F(Missions, ARewardIsPaidOnceWhateverTheStepIsCalled) {
    const MissionData normal = Row(1, Normal, 1, 1, 1, Type::Coin, 30);
    const MissionData daily = Row(2, Daily, 1, 1, 1, Type::Coin, 20);
    struct Case { const char* name; bool (*pay)(const MissionData&); MissionData row; int coins, customise; };
    // Pointers to the static pay functions let one loop hold all three to the same contract: true
    // and paid the first time, false and unpaid the second. The all-daily row comes from
    // MissionManager itself and pays 5 customise coins.
    for (const auto& [name, pay, row, coins, customise] :
         {Case{"normal", MissionManager::PayNormalReward, normal, 30, 0},
          Case{"daily", MissionManager::PayDailyReward, daily, 20, 0},
          Case{"all daily", MissionManager::PayAllDailyReward, MissionManager::AllDailyRow(Data()), 0, 5}}) {
        // Balances and all paid marks start clean for each case, otherwise amounts would add up
        // and an earlier mark could refuse the first payment.
        Data().coin = 0, Data().ShopCustomizeCoin = 0, Data().dailyMissionCompleted = false;
        Data().AchievedMission.clear(), Data().dailyMissionAchievedIdArray.clear();
        EXPECT_TRUE(pay(row)) << name;
        {
            engine::LogCapture log;
            EXPECT_FALSE(pay(row)) << name;
        }
        EXPECT_EQ(Data().Coin(), coins) << name;
        EXPECT_EQ(Data().ShopCustomizeCoin, customise) << name;
    }
    // The flag was set back to false before the last case, so a true in the save can only come
    // from the all-daily payment.
    EXPECT_TRUE(Reloaded().dailyMissionCompleted);
}

TEST_F(Missions, TwoAchievementDialogsForOneRowPayOnceAndABadRewardTypeStillCloses) {
    // Row 2 carries a reward type outside the known ones, and both rows are collectable from the
    // start.
    UseMissions({Row(1, Normal, 1, 1, 10, Type::Coin, 30), Row(2, Normal, 1, 2, 1, static_cast<Type>(7), 99)});
    Data().coin = 100;
    Data().TotalAddCornSeed = 10;
    Data().TotalCustomerCount = 1;
    OpenKitchen();
    MissionManager& dialog = OpenMissions();
    dialog.listView.get()->normalTab.get()->button.get()->Press();
    rt.StepFrames(1);
    auto rows = Rows(dialog, Normal);
    ASSERT_EQ(rows.size(), 2u);
    MissionView& corn = *rows[0];
    Collect(corn);
    rt.StepSeconds(1.1f);
    Collect(corn);  // the throttle has passed: a second achievement dialog for the same row
    EXPECT_EQ(engine::Object::FindObjectsOfType<MissionCompleteView>().size(), 2u);
    engine::LogCapture log;
    // Both dialogs are closed before time moves on, so both try to pay row 1. The first brings 100
    // to 130, and the second is refused with a warning instead of making it 160.
    for (auto* achievement : engine::Object::FindObjectsOfType<MissionCompleteView>())
        achievement->closeButton.get()->Press();
    rt.StepSeconds(0.4f);
    EXPECT_EQ(Data().Coin(), 130);
    EXPECT_EQ(Data().AchievedMission, std::vector<int>{1});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "rewarded already"));

    rows = Rows(dialog, Normal);
    ASSERT_EQ(rows.size(), 2u);
    // Row 1 is achieved and has moved to the end, which brings row 2 to the front.
    Collect(*rows[0]);  // the row of the unknown reward type, now first
    CloseAchievement();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "rewardType"));
    EXPECT_FALSE(Loaded(GameScenes::MissionAchievement));
    EXPECT_EQ(Data().Coin(), 130);
    // The failed payment does not mark row 2 as achieved either, so coins and achieved list stay
    // as the first reward left them.
    EXPECT_EQ(Data().AchievedMission, std::vector<int>{1});
}

TEST_F(Missions, RewardsGoToTheCountersOnScreenOrElseTheRecord) {
    Data().coin = 40, Data().ShopCustomizeCoin = 3;
    // No screen at all: no wallet, no customise counter.
    MissionManager::GetReward(Row(1, Normal, 1, 1, 1, Type::Coin, 25));
    MissionManager::GetReward(Row(2, Normal, 1, 1, 1, Type::ShopCustomizeCoin, 2));
    EXPECT_EQ(Data().Coin(), 65);
    EXPECT_EQ(Data().TotalAddCoin, 25);
    EXPECT_EQ(Data().ShopCustomizeCoin, 5);
    // The kitchen's wallet counts up and the record follows it.
    OpenKitchen();
    MissionManager::GetReward(Row(3, Normal, 1, 1, 1, Type::Coin, 10));
    EXPECT_EQ(CoinManager::Instance().OwnCoin(), 75);
    EXPECT_EQ(Data().Coin(), 75);
    // A counter on screen (the market's) is asked first.
    int counted = 0;
    // The hook is static and shared by the whole program, so it is put back before the later part
    // relies on the game's own wiring.
    auto previous = MissionManager::addToCustomizeCounter;
    // The hook returns the counter's new total, and the record takes that 50 as it is instead of
    // adding 5 + 4 itself.
    MissionManager::addToCustomizeCounter = [&](int coins) -> std::optional<int> { counted += coins; return 50; };
    MissionManager::GetReward(Row(4, Normal, 1, 1, 1, Type::ShopCustomizeCoin, 4));
    MissionManager::addToCustomizeCounter = previous;
    EXPECT_EQ(counted, 4);
    EXPECT_EQ(Data().ShopCustomizeCoin, 50);
    // As the game wires it: the market's customise-coin counter counts up and the record follows.
    auto& counter = engine::GameObject::Create("CustomizeCoins").AddComponent<ShopCustomizeCoinManager>();
    // Brings the new counter to the record's 50, so the reward of 3 must leave both at 53.
    counter.ChangeCoin(Data().ShopCustomizeCoin);
    MissionManager::GetReward(Row(6, Normal, 1, 1, 1, Type::ShopCustomizeCoin, 3));
    EXPECT_EQ(counter.OwnCoin(), 53);
    EXPECT_EQ(Data().ShopCustomizeCoin, 53);
    // An unknown reward type pays nothing.
    EXPECT_THROW(MissionManager::GetReward(Row(5, Normal, 1, 1, 1, static_cast<Type>(3), 99)), std::out_of_range);
    EXPECT_EQ(Data().Coin(), 75);
}

TEST_F(Missions, CollectingTheLastDailyMakesTheAllDailyRowCollectableAtOnce) {
    UseMissions({Row(101, Daily, 1, 1, 5, Type::Coin, 20), Row(102, Daily, 1, 58, 1, Type::ShopCustomizeCoin, 1)});
    Data().dailyMissionIdArray = {101, 102};
    // One daily is already collected and the other has met its target with 6 of 5, so a single
    // collect finishes the set.
    Data().dailyMissionAchievedIdArray = {102};
    // The fixture sets this flag to true, which would show the all-daily reward as already taken.
    Data().dailyMissionCompleted = false;
    Data().DailyTotalAddCornSeed = 6;
    OpenKitchen();
    MissionManager& dialog = OpenMissions();
    auto rows = Rows(dialog, Daily);
    ASSERT_EQ(rows.size(), 3u);
    MissionView& all = *rows[0];  // the all-daily row stands first
    EXPECT_EQ(all.missionText.get()->text(), "All daily missions cleared!");
    // Progress counts collected dailies, not reachable ones: 101 has met its target but does not
    // count until its reward is paid.
    EXPECT_EQ(Progress(all), "1 / 2");
    EXPECT_FALSE(Collectable(all));
    EXPECT_TRUE(Shown(all.shopCustomizeCoinObject));
    EXPECT_EQ(all.coinText.get()->text(), "5");
    EXPECT_TRUE(Collectable(*rows[1]));
    EXPECT_TRUE(Shown(rows[2]->rewardedObject));
    // Only row 101 counts for the badge, since the all-daily row cannot be collected yet.
    EXPECT_EQ(dialog.dailyIndicateFlag, 1);

    Collect(*rows[1]);
    EXPECT_EQ(dialog.dailyIndicateFlag, 0);
    CloseAchievement();
    // The Daily rows are updated in place, so the views fetched before the payment are still the
    // ones on screen.
    EXPECT_TRUE(Shown(rows[1]->rewardedObject));
    EXPECT_EQ(Progress(all), "2 / 2");
    EXPECT_TRUE(Collectable(all));
    EXPECT_EQ(dialog.dailyIndicateFlag, 1);
    EXPECT_TRUE(Shown(dialog.listView.get()->dailyTab.get()->indicator));
    // This time the report is true: the payment has just made the all-daily reward available.
    // After that one is collected too, a false follows.
    EXPECT_EQ(achievedReports, std::vector<bool>{true});

    Collect(all);
    CloseAchievement();
    EXPECT_TRUE(Shown(all.rewardedObject));
    EXPECT_TRUE(Data().dailyMissionCompleted);
    EXPECT_EQ(Data().ShopCustomizeCoin, 5);
    EXPECT_EQ(achievedReports, (std::vector<bool>{true, false}));
}

TEST_F(Missions, WithNoDailySetTheAllDailyRowShowsZeroOfZeroAndCanBeCollected) {
    UseMissions({});
    Data().dailyMissionIdArray.clear();
    Data().dailyMissionCompleted = false;
    OpenKitchen();
    MissionManager& dialog = OpenMissions();
    auto rows = Rows(dialog, Daily);
    ASSERT_EQ(rows.size(), 1u);
    // An empty set counts as complete because 0 of 0 is reached. The bar must still read 0 and not
    // the result of dividing by zero.
    EXPECT_EQ(Progress(*rows[0]), "0 / 0");
    EXPECT_FLOAT_EQ(rows[0]->progressBar.get()->value(), 0.f);
    EXPECT_TRUE(Collectable(*rows[0]));
    EXPECT_TRUE(Rows(dialog, Normal).empty());
}

TEST_F(Missions, TheTimeLimitCountsDownAndStopsAtTheResetWhileTheSetWaitsForTheClose) {
    UseMissions({Row(101, Daily, 1, 1, 5), Row(102, Daily, 1, 2, 5), Row(103, Daily, 1, 58, 1)});
    // The clock stands at 23:59:55.5, so 4.5 seconds remain and the text drops the fraction to 4.
    // One second later 3.5 shows as 3.
    SetUtcNow(testing::Utc(2027, 1, 5, 23, 59, 55).AddSeconds(0.5));
    // The stamp is set again relative to the new clock. One hour earlier is still the same day, so
    // opening the kitchen does not replace the set at once.
    Data().lastDailyMissionSetTime = UtcNow().AddHours(-1).ToBinary();
    Data().dailyMissionIdArray = {101};
    OpenKitchen();
    MissionManager& dialog = OpenMissions();
    auto text = [&] { return dialog.timeLimitText.get()->text(); };
    EXPECT_EQ(text(), "Resets in 00:00:04");
    rt.StepSeconds(1.f);
    EXPECT_EQ(text(), "Resets in 00:00:03");
    rt.StepSeconds(6.f);  // midnight passes with the dialog open: the text stays at its last value
    EXPECT_EQ(text(), "Resets in 00:00:00");
    EXPECT_EQ(Data().dailyMissionIdArray, std::vector<int>{101});  // no roll-over under a dialog
    dialog.closeButton.get()->Press();
    rt.StepSeconds(0.3f);
    // The opener hears of the close once, and its callback entry is gone from the cache.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(LocalCacheManager::Exists(MissionManager::CallbackTag));
    rt.StepSeconds(0.3f);
    // All three rows of the sheet make up the new set, the special one among them.
    EXPECT_EQ(Data().dailyMissionIdArray.size(), 3u);  // the next poll rolls over
}

TEST_F(Missions, TheHeaderBadgeFollowsAReachableMissionAndTheDialog) {
    UseMissions({Row(1, Normal, 1, 1, 10)});
    OpenKitchen();
    auto* header = engine::Object::FindObjectOfType<HeaderManager>();
    ASSERT_NE(header, nullptr);
    // Gives the observer time for a first poll, so the badge is off by decision and not just
    // because nobody has looked yet.
    rt.StepSeconds(0.25f);
    EXPECT_FALSE(Shown(header->missionIndicator));
    // Going through ChangeCornSeed raises the lifetime harvest count along with the stock, and 10
    // is exactly the target of row 1.
    Data().ChangeCornSeed(Data().CornSeed() + 10);
    rt.StepSeconds(0.2f);
    EXPECT_TRUE(Shown(header->missionIndicator));  // at the next poll
    header->missionButton.get()->Press();
    rt.StepFrames(3);
    MissionManager* dialog = engine::Object::FindObjectOfType<MissionManager>();
    ASSERT_NE(dialog, nullptr);
    dialog->listView.get()->normalTab.get()->button.get()->Press();
    rt.StepFrames(1);
    Collect(*Rows(*dialog, Normal)[0]);
    CloseAchievement();
    EXPECT_FALSE(Shown(header->missionIndicator));  // the dialog's report
    dialog->closeButton.get()->Press();
    // Half a second covers further polls after the close, which must not bring the badge back for
    // a mission already paid.
    rt.StepSeconds(0.5f);
    EXPECT_FALSE(Shown(header->missionIndicator));
    EXPECT_FALSE(header->IsOpenMission());
}

}  // namespace
}  // namespace popshop
