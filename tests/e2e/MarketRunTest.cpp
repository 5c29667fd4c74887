// The shop floor selling behind the kitchen, end to end: from the stocked save, 70 s in the
// kitchen sell units off the shelf, which the tank keeps full; the coins booked are the prices
// of what was sold, every buyer brings a heart, and no unit is made or lost.
#include <gtest/gtest.h>

#include "GameRun.h"
#include "MarketSave.h"

namespace popshop::e2e {
namespace {

const std::vector<std::string> kClockAndSeed{"--clock", "2027-01-05T12:00:00+09:00", "--seed", "5"};

TEST(MarketRun, SeventySecondsInTheKitchenSellFromAShelfTheTankKeepsFull) {
    GameRun game;
    game.TimeLimit(240);
    WriteStallSave(game, kClockAndSeed);
    const GameData before = SavedRecord(game);
    const long kitchenFrame = 150;
    LaunchResult run = game.Script("frame 140 tap 270 480\n")
                           .Screenshot(kitchenFrame + 60, "kitchen")
                           .Args(kClockAndSeed)
                           .Frames(kitchenFrame + 70 * 60)
                           .Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const GameData after = SavedRecord(game);

    const auto [sold, earned] = SalesOf(after);
    EXPECT_GT(sold, 0);
    EXPECT_EQ(after.Coin() + after.WaitAddCoin - before.Coin(), earned);
    const int hearts = after.Heart + after.WaitAddHeart - before.Heart;
    EXPECT_GE(hearts, 1);
    EXPECT_LE(hearts, after.TotalCustomerCount);
    EXPECT_EQ(after.ShopStock.size(), 20u);  // refilled from the tank after every sale
    int inTanks = 0;
    for (const auto& tank : after.StorageTanks) inTanks += tank.Stock();
    EXPECT_EQ(static_cast<int>(after.ShopStock.size()) + inTanks + sold, kStallSaveUnits);
    EXPECT_LT(after.TastingCount, 10);
}

}  // namespace
}  // namespace popshop::e2e
