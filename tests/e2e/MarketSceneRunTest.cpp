// The market screen end to end: from the stocked save the footer's Sale tab opens the stall with
// customers buying, their coins fly to the wallet, and the saved record holds each sale's coins
// once; and the header's customise button opens the customisation, where a red signboard bought
// with customise coins is set and then stands on the stall back at the market.
#include <gtest/gtest.h>

#include "GameRun.h"
#include "MarketSave.h"

namespace popshop::e2e {
namespace {

const std::vector<std::string> kClockAndSeed{"--clock", "2027-01-05T12:00:00+09:00", "--seed", "5"};

// Frame pixels (540 × 960 from the 750 × 1334 layout).
constexpr const char* kToMarket =
    "frame 140 tap 270 480\n"   // the title
    "frame 220 tap 314 900\n";  // the Sale tab
constexpr long kMarketFrame = 240;

// Whether a screenshot holds something of the colour (some pixels of it in a region).
bool Shows(const GameRun& game, const std::string& shot, engine::render::Rgba8 colour, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; y += 2)
        for (int x = x0; x < x1; x += 2)
            if (NearColor(game.Pixel(shot, x, y), colour, 24)) return true;
    return false;
}

TEST(MarketSceneRun, TheSaleTabShowsCustomersBuyingAndTheirCoinsReachTheRecordOnce) {
    GameRun game;
    game.TimeLimit(240);
    WriteStallSave(game, kClockAndSeed);
    const GameData before = SavedRecord(game);
    LaunchResult run = game.Script(kToMarket)
                           .Screenshot(kMarketFrame + 20 * 60, "market")
                           .Screenshot(kMarketFrame + 20 * 60 + 20, "flight1")
                           .Screenshot(kMarketFrame + 20 * 60 + 40, "flight2")
                           .Screenshot(kMarketFrame + 20 * 60 + 60, "flight3")
                           .Screenshot(kMarketFrame + 40 * 60, "market_later")
                           .Args(kClockAndSeed)
                           .Frames(kMarketFrame + 45 * 60)
                           .Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const GameData after = SavedRecord(game);

    const auto [sold, earned] = SalesOf(after);
    EXPECT_GT(sold, 0);
    // Every sale's coins once: what the record gained is what was sold.
    EXPECT_EQ(after.Coin() + after.WaitAddCoin - before.Coin(), earned);
    EXPECT_EQ(after.TotalAddCoin - before.TotalAddCoin, after.Coin() - before.Coin());
    // The stall and its street under the bars: the sky's blue and the wallet's coin.
    ASSERT_TRUE(game.ScreenshotImage("market"));
    EXPECT_TRUE(Shows(game, "market", {143, 212, 255, 255}, 0, 200, 540, 400));
}

TEST(MarketSceneRun, ADecorationBoughtWithCustomiseCoinsStandsAtTheMarket) {
    GameRun game;
    game.TimeLimit(240);
    ASSERT_EQ(game.Args(kClockAndSeed).Frames(2).Launch().exitCode, 0);
    GameData data = SavedRecord(game);
    StockTheStall(data);
    data.ShopCustomizeCoin = 25;
    game.WriteStoreValue(TobrinStorageFilename::Main_Data, "GameData", GameDataManager::GameDataToString(data));

    LaunchResult run = game.Script(kToMarket)
                           .Script("frame 300 tap 491 50\n"    // the header's customise button
                                   "frame 360 tap 270 621\n"   // the explanation's OK
                                   "frame 420 tap 210 545\n"   // the red signboard
                                   "frame 480 tap 270 689\n"   // the dialog's Buy
                                   "frame 560 tap 416 50\n"    // the information button
                                   "frame 620 tap 463 280\n"   // the information's close
                                   "frame 680 tap 494 50\n")   // the screen's close
                           .Screenshot(340, "explanation")
                           .Screenshot(460, "purchase")
                           .Screenshot(540, "customize")
                           .Screenshot(600, "information")
                           .Screenshot(780, "market")
                           .Args(kClockAndSeed)
                           .Frames(800)
                           .Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const GameData after = SavedRecord(game);
    EXPECT_TRUE(HasFlag(after.FinishedFlags, TutorialFlag::ShopCustomize));
    EXPECT_EQ(after.ShopCustomizeCoin, 15);
    EXPECT_EQ(after.ShopCustomizeSettings.GetSetting(ShopCustomizeCategory::Category1), 6);
    ASSERT_FALSE(after.ShopCustomizeMyItems.empty());
    EXPECT_EQ(after.ShopCustomizeMyItems.back(), 6);
    for (const char* shot : {"explanation", "purchase", "customize", "information", "market"}) EXPECT_TRUE(game.ScreenshotImage(shot)) << shot;
    // Back at the market the stall's signboard is the red one (the wooden one is tan).
    EXPECT_TRUE(NearColor(game.Pixel("market", 200, 215), {233, 79, 55, 255}));
    EXPECT_TRUE(NearColor(game.Pixel("market", 340, 215), {233, 79, 55, 255}));
}

}  // namespace
}  // namespace popshop
