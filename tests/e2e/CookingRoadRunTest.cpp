// Whole-game runs of the cooking road through the real popshop binary, headless with scripted
// taps and the pan harness's shake: a new game from the title through the level-1 dialog, the
// first conversation, the masked cook button, the masked first recipe and cook button of its
// detail, the pan's guide, a Perfect batch and its OK, back to the kitchen, whose next tutorial
// step masks the shop tab; a new game whose burnt first batch brings the brothers' advice and a
// second play; and a save past every tutorial cooking a batch that ends on the shelf.
// Points are screenshot pixels of the 540 x 960 frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GameRun.h"
#include "MarketSave.h"
#include "PanShake.h"

namespace popshop::e2e {
namespace {

const std::vector<std::string> kClockAndSeed{"--clock", "2027-01-05T12:00:00+09:00", "--seed", "5"};
// A whole play is over a thousand drawn frames: slow under the sanitizers and a full test run.
constexpr int kPlayTimeLimit = 240;

std::string Tap(long frame, std::pair<int, int> point) {
    char line[96];
    std::snprintf(line, sizeof line, "frame %ld tap %d %d\n", frame, point.first, point.second);
    return line;
}
// Taps through the brothers' lines on the room's wall, where a tap after the end does nothing.
std::string Taps(long from, int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += Tap(from + 30 * i, {270, 400});
    return lines;
}

constexpr std::pair<int, int> kTitle{270, 480};
constexpr std::pair<int, int> kLevelUpOk{270, 679};
constexpr std::pair<int, int> kCookButton{270, 733};
constexpr std::pair<int, int> kFirstRecipe{270, 247};
constexpr std::pair<int, int> kDetailCook{378, 816};
constexpr std::pair<int, int> kGuideOk{270, 651};
constexpr std::pair<int, int> kResultOk{378, 810};
constexpr std::pair<int, int> kShopTab{226, 897};
constexpr std::pair<int, int> kKitchenTab{50, 897};
const engine::render::Rgba8 kCream{255, 246, 224, 255};
const engine::render::Rgba8 kGreen{0x3f, 0xb3, 0x5a, 0xff};

int Brightness(engine::render::Rgba8 c) { return c.r + c.g + c.b; }

TEST(CookingRoadRun, ANewGameCooksItsFirstBatchThroughTheMaskedRoadAndTheTutorialMovesOnToTheShop) {
    GameRun game;
    game.TimeLimit(kPlayTimeLimit);
    // Frames of the road: the level-up's OK, the brothers' first conversation, the cook button,
    // the first recipe, the detail's cook button, the pan's guide, the touch that lights the stove.
    constexpr long kOk = 300, kCook = 852, kRecipe = 960, kNext = 1050, kGuide = 1200, kTouch = 1260;
    constexpr long kResult = 2450, kBack = 2460, kShopStep = 3000;
    const std::string shake = ShakeFrom(kTouch);
    ASSERT_FALSE(shake.empty());
    game.Script(Tap(138, kTitle) + Tap(kOk, kLevelUpOk) + Taps(348, 14) + Tap(kCook, kCookButton) +
                Tap(kRecipe, kFirstRecipe) + Tap(kNext, kDetailCook) + Tap(kGuide, kGuideOk) + shake +
                Tap(kBack, kResultOk) + Taps(2600, 10))
        .Screenshot(kRecipe - 30, "list")
        .Screenshot(kNext - 30, "detail")
        .Screenshot(kGuide - 30, "guide")
        .Screenshot(1800, "playing")
        .Screenshot(kResult, "result")
        .Screenshot(kShopStep, "shop step")
        .Args(kClockAndSeed)
        .Frames(kShopStep + 1);
    LaunchResult run = game.Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const GameData saved = SavedRecord(game);
    EXPECT_EQ(saved.cornSeed, 95) << "the new game's 100 less the recipe's 5";
    ASSERT_EQ(saved.Material.size(), 1u);
    EXPECT_EQ(saved.Material[0].Amount, 0) << "the new game's one salt spent";
    ASSERT_EQ(saved.ShopStock.size(), 10u);
    for (const ProductStockData& unit : saved.ShopStock) EXPECT_EQ(unit.FlavorId, 1);
    EXPECT_EQ(saved.WaitAddStock.Stock, 0) << "placed by the OK";
    EXPECT_FALSE(HasFlag(saved.FinishedFlags, TutorialFlag::FirstPlay)) << "the tutorial goes on in the shop";

    // Each step's mask darkens the screen around its hole.
    const auto darkened = [&](const char* shot, int x, int y) { return Brightness(game.Pixel(shot, x, y)) < 450; };
    EXPECT_TRUE(darkened("list", 270, 600));
    EXPECT_FALSE(darkened("list", 120, 214)) << "the first row shows through";
    EXPECT_TRUE(darkened("detail", 270, 400));
    EXPECT_TRUE(NearColor(game.Pixel("detail", 420, 826), kGreen, 60)) << "the cook button shows through";
    EXPECT_TRUE(NearColor(game.Pixel("guide", 270, 500), kCream, 24)) << "the pan's guide";
    EXPECT_TRUE(NearColor(game.Pixel("result", 420, 826), kGreen, 60)) << "the tutorial's OK";
    EXPECT_TRUE(darkened("shop step", 270, 400));
    EXPECT_TRUE(darkened("shop step", kKitchenTab.first, kKitchenTab.second));
    EXPECT_FALSE(darkened("shop step", kShopTab.first, kShopTab.second)) << "the shop tab shows through";
    // With no footer on the cooking screen the ad strip sits at the bottom, clear of the stove.
    EXPECT_FALSE(NearColor(game.Pixel("playing", 270, 815), game.Pixel("shop step", 500, 825), 30));
}

TEST(CookingRoadRun, ABurntFirstBatchOpensTheSecondConversationAndTheNewGameCooksAgain) {
    GameRun game;
    game.TimeLimit(kPlayTimeLimit);
    // As above up to the touch; the pan is left alone and burns, the brothers' two lines are read,
    // and the pan is shaken on the second play.
    constexpr long kTouch = 1260, kLines = 2900, kAgain = 3000, kSecondTouch = 3060, kResult = kSecondTouch + 1190,
                   kKitchen = kResult + 60;
    game.Script(Tap(138, kTitle) + Tap(300, kLevelUpOk) + Taps(348, 14) + Tap(852, kCookButton) +
                Tap(960, kFirstRecipe) + Tap(1050, kDetailCook) + Tap(1200, kGuideOk) + Tap(kTouch, {270, 480}) +
                Taps(kLines, 2) + ShakeFrom(kSecondTouch) + Tap(kResult + 10, kResultOk))
        .Screenshot(kLines - 20, "burnt")
        .Screenshot(kAgain, "again")
        .Screenshot(kResult, "result")
        .Args(kClockAndSeed)
        .Frames(kKitchen);
    LaunchResult run = game.Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const GameData saved = SavedRecord(game);
    EXPECT_EQ(saved.cornSeed, 90) << "each try spends its corn";
    ASSERT_EQ(saved.Material.size(), 1u);
    EXPECT_EQ(saved.Material[0].Amount, 0) << "the one salt, spent twice, stops at none";
    EXPECT_EQ(saved.ShopStock.size(), 10u) << "only the second batch";
    EXPECT_EQ(saved.WaitAddStock.Stock, 0);
    EXPECT_TRUE(NearColor(game.Pixel("burnt", 270, 800), {255, 255, 255, 255}, 20)) << "the brothers' lines";
    EXPECT_GT(Brightness(game.Pixel("again", 270, 120)), 600) << "the result and its shade are gone";
    EXPECT_TRUE(NearColor(game.Pixel("again", 150, 336), kCream, 24)) << "the pan's touch-to-start hint";
    EXPECT_TRUE(NearColor(game.Pixel("result", 420, 826), kGreen, 60)) << "the second play's OK";
}

TEST(CookingRoadRun, ASavePastTheTutorialsCooksABatchOntoTheShelfAndComesBackToTheKitchen) {
    GameRun game;
    game.TimeLimit(kPlayTimeLimit);
    ASSERT_EQ(game.Args(kClockAndSeed).Frames(2).Launch().exitCode, 0);
    GameData data = SavedRecord(game);
    data.FinishedFlags = data.FinishedFlags | TutorialFlag::FirstPlay | TutorialFlag::CornField |
                         TutorialFlag::Shopping | TutorialFlag::Management | TutorialFlag::AutoCook |
                         TutorialFlag::ShopCustomize | TutorialFlag::ScrollGame;
    data.ViewedShopLevel = 1;
    data.MyRecipes = {1};
    data.coin = 50;
    data.cornSeed = 30;
    data.Material = {{2, 3}};
    data.ShopStock.clear();
    game.WriteStoreValue(TobrinStorageFilename::Main_Data, "GameData", GameDataManager::GameDataToString(data));

    constexpr long kCook = 240, kRecipe = 300, kNext = 360, kTouch = 420, kOk = kTouch + 1290, kKitchen = kOk + 120;
    game.Script(Tap(138, kTitle) + Tap(kCook, kCookButton) + Tap(kRecipe, kFirstRecipe) + Tap(kNext, kDetailCook) +
                ShakeFrom(kTouch) + Tap(kOk, kResultOk))
        .Screenshot(kRecipe - 20, "list")
        .Screenshot(kNext - 20, "detail")
        .Screenshot(kOk - 10, "result")
        .Screenshot(kKitchen, "kitchen")
        .Args(kClockAndSeed)
        .Frames(kKitchen + 1);
    LaunchResult run = game.Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const GameData saved = SavedRecord(game);
    EXPECT_EQ(saved.cornSeed, 25);
    ASSERT_EQ(saved.Material.size(), 1u);
    EXPECT_EQ(saved.Material[0].Amount, 2);
    EXPECT_EQ(saved.ShopStock.size(), 10u);
    for (const ProductStockData& unit : saved.ShopStock) EXPECT_EQ(unit.FlavorId, 1);
    EXPECT_EQ(saved.WaitAddStock.Stock, 0);
    EXPECT_EQ(saved.coin, 50);

    // No mask past the tutorials: the list and the detail are lit all over.
    EXPECT_GT(Brightness(game.Pixel("list", 120, 214)), 600) << "the first row";
    EXPECT_TRUE(NearColor(game.Pixel("detail", 420, 826), kGreen, 60)) << "cook: everything is there";
    EXPECT_TRUE(NearColor(game.Pixel("result", 420, 826), kGreen, 60)) << "the result's OK";
    EXPECT_FALSE(NearColor(game.Pixel("kitchen", 150, 650), kCream, 24)) << "the result is gone";
    EXPECT_GT(Brightness(game.Pixel("kitchen", kCookButton.first, kCookButton.second)), 450) << "the kitchen";
}

}  // namespace
}  // namespace popshop::e2e
