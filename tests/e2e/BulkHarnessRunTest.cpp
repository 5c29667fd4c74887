// The bulk-order dialog end to end in the bulk harness, on a record written by the game's own save
// code with order 1 in progress and all three items cooked (one of them perfect): the dialog,
// delivery, the thanks dialog, the coins and hearts flying to the header, and the saved reward
// booked once with the order delivered; and a cancel that sends the cooked units to tasting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRun.h"
#include "MarketSave.h"

namespace popshop::e2e {
namespace {

constexpr int kCoins = 500;
constexpr int kRewardCoin = 120, kRewardHeart = 8;  // the harness's stand-in order 1
constexpr int kBonus = 6;                           // ceil(Gold's 2.0 × 8 hearts ÷ 3 items)
// Frame pixels (540 × 960) of the buttons: the order dialog's deliver and cancel, the thanks
// dialog's OK and the cancel dialog's cancel.
constexpr const char* kDeliverTap = "385 821";
constexpr const char* kCancelTap = "155 821";
constexpr const char* kThanksOkTap = "270 713";
constexpr const char* kConfirmCancelTap = "371 636";

bool Printed(const LaunchResult& run, const std::string& line) { return run.output.find(line) != std::string::npos; }

// A first short run for a record of its own, then order 1 in progress with the given items cooked.
void WriteOrderSave(GameRun& game, std::vector<BulkOrderResultData> cooked) {
    ASSERT_EQ(game.Args({"--harness", "bulk"}).Frames(2).Launch().exitCode, 0);
    GameData data = SavedRecord(game);
    data.FinishedFlags = data.FinishedFlags | TutorialFlag::FirstPlay;
    data.ViewedShopLevel = 5;
    data.Heart = kStallSaveHearts;  // far from the next level: no level-up over the flight
    data.coin = kCoins;
    data.OrderIdInProgress = 1;
    data.OrderTextId = 1;
    data.OrderIconIndex = 1;
    data.OrderConditionCount = 30;
    data.CompletedProductList = std::move(cooked);
    game.WriteStoreValue(TobrinStorageFilename::Main_Data, "GameData", GameDataManager::GameDataToString(data));
}

std::string Tap(long frame, const char* point) { return "frame " + std::to_string(frame) + " tap " + point + "\n"; }

TEST(BulkHarnessRun, DeliveryPaysTheRewardOnceAndTheCoinsAndHeartsFly) {
    GameRun game("popshop_harness");
    WriteOrderSave(game, {{1, ProductRarity::Normal}, {2, ProductRarity::Gold}, {3, ProductRarity::Normal}});
    // Deliver and OK are each tapped twice: the second taps pay nothing more.
    LaunchResult run = game.Script(Tap(60, kDeliverTap) + Tap(64, kDeliverTap) + Tap(120, kThanksOkTap) + Tap(124, kThanksOkTap))
                           .Screenshot(50, "order")
                           .Screenshot(110, "thanks")
                           .Screenshot(160, "flight")
                           .Args({"--harness", "bulk"})
                           .Frames(420)
                           .Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Printed(run, "bulk harness: order 1 with 3 items cooked")) << run.output;
    EXPECT_TRUE(Printed(run, "bulk harness: delivered: " + std::to_string(kCoins + kRewardCoin + kBonus) + " coins")) << run.output;
    EXPECT_TRUE(Printed(run, "bulk harness: hearts " + std::to_string(kStallSaveHearts + kRewardHeart))) << run.output;
    for (const char* shot : {"order", "thanks", "flight"}) EXPECT_TRUE(game.ScreenshotImage(shot).has_value()) << shot;

    const GameData saved = SavedRecord(game);
    EXPECT_EQ(saved.coin, kCoins + kRewardCoin + kBonus);
    EXPECT_EQ(saved.Heart + saved.WaitAddHeart, kStallSaveHearts + kRewardHeart);
    EXPECT_EQ(saved.deliveredOrder, std::vector<int>{1});
    EXPECT_EQ(saved.BulkOrderDeliveredCount, 1);
    EXPECT_EQ(saved.OrderConditionCount, 0);
}

TEST(BulkHarnessRun, CancelSendsTheCookedUnitsToTasting) {
    GameRun game("popshop_harness");
    WriteOrderSave(game, {{2, ProductRarity::Normal}});
    LaunchResult run = game.Script(Tap(60, kCancelTap) + Tap(120, kConfirmCancelTap))
                           .Screenshot(110, "cancel")
                           .Args({"--harness", "bulk"})
                           .Frames(200)
                           .Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Printed(run, "bulk harness: cancelled: 5 tasting portions")) << run.output;  // half of Butter's 10
    EXPECT_TRUE(game.ScreenshotImage("cancel").has_value());
    const GameData saved = SavedRecord(game);
    EXPECT_EQ(saved.CancelOrderId, 1);
    EXPECT_EQ(saved.TastingCount, 5);
    EXPECT_EQ(saved.coin, kCoins);
    EXPECT_TRUE(saved.deliveredOrder.empty());
}

}  // namespace
}  // namespace popshop::e2e
