// The cooking road end to end through popshop_harness --harness cooking, on a record written by
// the game's own save code: the cook button, the first recipe, its detail, the pan, a scripted
// shake, the result and OK; the batch ends on the shelf and the materials are spent in the save.
#include <gtest/gtest.h>

#include <sstream>

#include "GameRun.h"
#include "MarketSave.h"
#include "PanShake.h"

namespace popshop::e2e {
namespace {

constexpr int kPlayTimeLimit = 240;
// Where the road's controls sit in the 540 × 960 frame.
constexpr const char* kCookTap = "270 480";
constexpr const char* kFirstRecipeTap = "270 247";
constexpr const char* kCookNextTap = "378 816";
constexpr const char* kResultOkTap = "378 813";
constexpr long kTouchFrame = 130;  // the play starts here; the shake follows it as in the pan harness

bool Printed(const LaunchResult& run, const std::string& line) { return run.output.find(line) != std::string::npos; }

TEST(CookingHarnessRun, TheRoadFromTheListToTheShelfSpendsTheMaterials) {
    GameRun game("popshop_harness");
    game.TimeLimit(kPlayTimeLimit);
    const std::vector<std::string> args{"--harness", "cooking", "--seed", "7"};
    ASSERT_EQ(game.Args(args).Frames(2).Launch().exitCode, 0);
    GameData data = SavedRecord(game);
    data.FinishedFlags = data.FinishedFlags | TutorialFlag::FirstPlay;
    data.cornSeed = 30;
    data.Material = {{2, 3}};
    data.ShopStock.clear();
    game.WriteStoreValue(TobrinStorageFilename::Main_Data, "GameData", GameDataManager::GameDataToString(data));

    const std::string shake = ShakeFrom(kTouchFrame);
    ASSERT_FALSE(shake.empty());
    std::ostringstream script;
    script << "frame 20 tap " << kCookTap << "\n"
           << "frame 50 tap " << kFirstRecipeTap << "\n"
           << "frame 90 tap " << kCookNextTap << "\n"
           << shake << "frame 1420 tap " << kResultOkTap << "\n";
    LaunchResult run = game.Args(args)
                           .Script(script.str())
                           .Screenshot(80, "detail")
                           .Screenshot(1400, "result")
                           .Frames(1460)
                           .Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Printed(run, "cooking harness: Recipe at frame")) << run.output;
    EXPECT_TRUE(Printed(run, "cooking harness: RecipeChoice at frame")) << run.output;
    EXPECT_TRUE(Printed(run, "cooking harness: CookingResults at frame")) << run.output;
    EXPECT_FALSE(Printed(run, "Failure batch")) << run.output;
    EXPECT_TRUE(Printed(run, "cooking harness: Main at frame")) << run.output;

    const GameData saved = SavedRecord(game);
    EXPECT_EQ(saved.cornSeed, 25);
    ASSERT_EQ(saved.Material.size(), 1u);
    EXPECT_EQ(saved.Material[0].Amount, 2);
    EXPECT_EQ(saved.ShopStock.size(), 10u);
    for (const ProductStockData& unit : saved.ShopStock) EXPECT_EQ(unit.FlavorId, 1);
    EXPECT_EQ(saved.WaitAddStock.Stock, 0);
    // The detail's cook button is green (all there), the result's OK too.
    EXPECT_TRUE(NearColor(game.Pixel("detail", 420, 826), {0x3f, 0xb3, 0x5a, 0xff}, 60));
    EXPECT_TRUE(NearColor(game.Pixel("result", 420, 826), {0x3f, 0xb3, 0x5a, 0xff}, 60));
}

}  // namespace
}  // namespace popshop::e2e
