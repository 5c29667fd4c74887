// The shop end to end: from a save with 100 coins, the Shop tab, the first material's buy
// button, four taps on + and Buy take 50 coins for 5 of it (a new entry at the end of the
// materials, booked as spent); and in the remote sale hours every material and pan row shows
// 80 % of its price under the sale countdown.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "GameRun.h"
#include "MarketSave.h"

namespace popshop::e2e {
namespace {

// A first launch for a record of its own, then 100 coins, the first play and the shop's
// tutorial done, level 1 reached, and one material held.
void WriteShopSave(GameRun& game, const std::vector<std::string>& args) {
    ASSERT_EQ(game.Args(args).Frames(2).Launch().exitCode, 0);
    GameData data = SavedRecord(game);
    data.FinishedFlags = data.FinishedFlags | TutorialFlag::FirstPlay | TutorialFlag::Shopping;
    data.coin = 100;
    data.ViewedShopLevel = 1;
    data.Material = {MaterialData(3, 2)};
    game.WriteStoreValue(TobrinStorageFilename::Main_Data, "GameData", GameDataManager::GameDataToString(data));
}

// Frame pixels of the shop (540 × 960 from the 750 × 1334 layout).
constexpr const char* kToShop =
    "frame 140 tap 270 480\n"   // the title
    "frame 220 tap 225 900\n";  // the Shop tab
constexpr const char* kBuyFive =
    "frame 300 tap 431 356\n"   // the first row's Buy
    "frame 340 tap 385 591\n"   // + four times: 5
    "frame 350 tap 385 591\n"
    "frame 360 tap 385 591\n"
    "frame 370 tap 385 591\n"
    "frame 400 tap 270 697\n";  // the dialog's Buy

TEST(ShopRun, BuyingFiveOfTheFirstMaterialTakesFiftyCoins) {
    GameRun game;
    game.TimeLimit(180);
    const std::vector<std::string> clock{"--clock", "2027-01-05T09:00:00+09:00"};
    WriteShopSave(game, clock);
    const GameData before = SavedRecord(game);
    LaunchResult run = game.Script(std::string(kToShop) + kBuyFive)
                           .Args(clock)
                           .Screenshot(290, "shop")
                           .Screenshot(390, "purchase")
                           .Screenshot(460, "bought")
                           .Frames(470)
                           .Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const GameData after = SavedRecord(game);
    EXPECT_EQ(after.coin, 50);
    EXPECT_EQ(after.TotalSubCoin, before.TotalSubCoin + 50);
    ASSERT_EQ(after.Material.size(), 2u);
    EXPECT_EQ(after.Material[0].Id, 3);
    EXPECT_EQ(after.Material[1].Id, 2);
    EXPECT_EQ(after.Material[1].Amount, 5);
    for (const char* shot : {"shop", "purchase", "bought"}) EXPECT_TRUE(game.ScreenshotImage(shot)) << shot;
    EXPECT_EQ(run.output.find("shop sale:"), std::string::npos);  // 9 o'clock: no sale
    EXPECT_FALSE(NearColor(game.Pixel("shop", 140, 239), {233, 79, 55, 255}, 40));
}

TEST(ShopRun, InTheSaleHoursEveryMaterialAndPanRowShowsEightyPercent) {
    GameRun game;
    game.TimeLimit(180);
    const std::vector<std::string> clock{"--clock", "2027-01-05T15:20:00+09:00"};
    game.WriteFile("remote_params.json", R"({"SaleTime1":"15","SaleTime2":"16"})");
    WriteShopSave(game, clock);  // this launch receives the remote parameters for the next ones
    LaunchResult run = game.Script(kToShop)
                           .Args(clock)
                           .Screenshot(300, "materials")
                           .Script("frame 310 tap 305 183\n")  // the Recipes & pans tab
                           .Screenshot(340, "recipes")
                           .Args({"--language", "English"})
                           .Frames(350)
                           .Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Each row the sale reaches is logged with its sale and its normal price.
    std::ifstream in(std::string(POPSHOP_SOURCE_DIR) + "/data/master/ShopData.json");
    for (const auto& row : nlohmann::json::parse(in)) {
        const int category = row["category"].get<int>();
        if (row["hide"].get<int>() == 1 || (category != 1 && category != 3)) continue;
        const int normal = row["price"].get<int>();
        const std::string line = "shop sale: row " + std::to_string(row["id"].get<int>()) + " price " +
                                 std::to_string(static_cast<int>(static_cast<float>(normal) * 0.8f)) + " of " +
                                 std::to_string(normal);
        EXPECT_NE(run.output.find(line), std::string::npos) << line;
    }
    // The red countdown pill under the tabs shows in the sale hour only.
    const auto pill = game.Pixel("materials", 140, 239);
    EXPECT_GT(pill.r, 200);
    EXPECT_LT(pill.g, 120);
}

}  // namespace
}  // namespace popshop::e2e
