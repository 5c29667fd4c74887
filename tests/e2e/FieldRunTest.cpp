// Whole-game runs of the corn field and the storage tanks, headless with scripted taps: a fresh
// save's field tutorial harvested by a finger swipe (repeated with one clock and seed, it leaves
// the same record), a line unlocked with saved coins, and the tank screen's purchase, swap,
// refill switch and tasting. Points are screenshot pixels of the 540 x 960 frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "GameRun.h"
#include "core/GameDataManager.h"
#include "core/GameDataXml.h"
#include "tests/game/TestZone.h"

namespace popshop::e2e {
namespace {

const std::vector<std::string> kClockAndSeed{"--clock", "2027-01-05T12:00:00+09:00", "--seed", "11"};

std::string At(double seconds, const std::string& step) {
    char line[96];
    std::snprintf(line, sizeof line, "at %.2f %s\n", seconds, step.c_str());
    return line;
}
std::string Tap(double seconds, int x, int y) { return At(seconds, "tap " + std::to_string(x) + " " + std::to_string(y)); }
// Taps through a conversation, one line every 0.4 s.
std::string Taps(double from, int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += Tap(from + 0.4 * i, 270, 700);
    return lines;
}
// A finger sliding from left to right across the screen at height y.
std::string Swipe(double from, int y) {
    std::string lines = At(from, "down 10 " + std::to_string(y));
    double t = from + 0.05;
    for (int x = 30; x < 540; x += 20, t += 0.03) lines += At(t, "move " + std::to_string(x) + " " + std::to_string(y));
    return lines + At(t, "up 530 " + std::to_string(y));
}
long Frame(double seconds) { return static_cast<long>(seconds * 60.0 + 0.5); }

GameData SavedRecord(const GameRun& game) {
    auto text = game.StoreValue(TobrinStorageFilename::Main_Data, "GameData");
    if (!text || !text->is_string()) {
        ADD_FAILURE() << "no progress record saved";
        return GameDataManager::CreateData();
    }
    return GameDataManager::StringToGameData(text->get<std::string>());
}

// A save past the first tutorials, laid into the data folder before the launch.
void WriteSave(GameRun& game, const std::function<void(GameData&)>& change) {
    ASSERT_EQ(game.Args(kClockAndSeed).Frames(2).Launch().exitCode, 0);
    GameData data = SavedRecord(game);
    data.FinishedFlags = data.FinishedFlags | TutorialFlag::FirstPlay | TutorialFlag::CornField | TutorialFlag::Management;
    data.ViewedShopLevel = 1;
    change(data);
    game.WriteStoreValue(TobrinStorageFilename::Main_Data, "GameData", GameDataManager::GameDataToString(data));
}

constexpr double kSwipe = 8.7;

std::string FieldTutorialScript() {
    return Tap(2.3, 270, 480)                  // the title
           + Tap(3.5, 138, 900)                // the field tab
           + Taps(4.5, 8)                      // conversation 5
           + Tap(7.7, 270, 632)                // level 1's OK
           + Swipe(kSwipe, 360)                // over the ripe centre line
           + Taps(kSwipe + 5.5, 10);           // conversation 6
}

TEST(FieldRun, AFreshSavesTutorialHarvestsTheRipeCentreLineAndRepeatsWithOneClockAndSeed) {
    testing::ScopedTimeZone zone("<+0900>-09:00");  // read the saved local times in the run's zone
    std::string records[2];
    for (int run = 0; run < 2; ++run) {
        GameRun game;
        game.Script(FieldTutorialScript())
            .Screenshot(Frame(kSwipe + 0.3), "pieces")
            .Screenshot(Frame(kSwipe + 1.15), "spill")
            .Screenshot(Frame(kSwipe + 2.6), "addition")
            .Frames(Frame(kSwipe + 10.5))
            .Args(kClockAndSeed);
        LaunchResult result = game.Launch();
        ASSERT_EQ(result.exitCode, 0) << result.output;
        const GameData saved = SavedRecord(game);
        EXPECT_EQ(saved.cornSeed, 7) << run;
        EXPECT_EQ(saved.TotalAddCornSeed, 7) << run;
        EXPECT_TRUE(HasFlag(saved.FinishedFlags, TutorialFlag::CornField)) << run;
        ASSERT_EQ(saved.SeedlingDataList.size(), 1u);
        const engine::DateTime replanted = saved.SeedlingDataList[0].Seedlings[3].FirstTime.ToLocalTime();
        EXPECT_EQ(replanted.ToXmlString().substr(0, 16), "2027-01-05T12:00") << replanted.ToXmlString();
        EXPECT_TRUE(game.ScreenshotImage("pieces") && game.ScreenshotImage("spill") && game.ScreenshotImage("addition"));
        records[run] = GameDataToXml(saved);
    }
    EXPECT_EQ(records[0], records[1]);  // one clock, one seed, one script: one save
}

TEST(FieldRun, SavedCoinsUnlockTheTopLineAndBothDialogsClose) {
    GameRun game;
    WriteSave(game, [](GameData& data) { data.coin = 800; });
    game.Script(Tap(2.3, 270, 480) + Tap(3.5, 138, 900)  // the field
                + Tap(4.5, 480, 631)                     // the upgrade button
                + Tap(5.5, 407, 258)                     // the top line's unlock
                + Tap(6.5, 270, 650))                    // the confirmation's unlock
        .Screenshot(Frame(5.3), "list")
        .Screenshot(Frame(6.3), "detail")
        .Screenshot(Frame(7.5), "unlocked")
        .Frames(Frame(7.6))
        .Args(kClockAndSeed);
    LaunchResult result = game.Launch();
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const GameData saved = SavedRecord(game);
    EXPECT_EQ(saved.coin, 300);
    ASSERT_EQ(saved.PlantLineDataList.size(), 2u);
    EXPECT_EQ(saved.PlantLineDataList[1], (PlantLineData{PlantLineType::Top, CornFieldRank::Rank1}));
    EXPECT_EQ(saved.SeedlingDataList.size(), 2u);  // the field rebuilt with the new line
    // Both dialogs are gone: the field's own sky shows where the list's window was.
    const auto sky = game.Pixel("unlocked", 270, 160);
    EXPECT_TRUE(NearColor(sky, game.Pixel("unlocked", 270, 170), 30));
    EXPECT_FALSE(NearColor(game.Pixel("list", 270, 258), sky, 30));
}

TEST(TankRun, BuyingSlotTwoSwappingSwitchingTheRefillAndTasting) {
    GameRun game;
    WriteSave(game, [](GameData& data) {
        data.coin = 1000;
        StorageTank tank;
        tank.Capacity = 20;
        tank.FlavorId = 2;
        tank.Stocks = {{2, ProductRarity::Normal, 7}, {2, ProductRarity::Gold, 1}};
        data.StorageTanks = {tank};
    });
    game.Script(Tap(2.3, 270, 480) + Tap(3.5, 402, 900)  // the tanks
                + Tap(4.5, 205, 327)                     // slot 2's buy
                + Tap(5.5, 270, 698)                     // the purchase dialog's buy
                + Tap(6.5, 76, 252) + Tap(6.9, 205, 252)  // tank 1, then tank 2: a swap
                + Tap(7.5, 371, 678)                     // tank by tank
                + Tap(8.2, 270, 770)                     // the tasting button
                + Tap(9.2, 270, 636))                    // the dialog's tasting
        .Screenshot(Frame(5.3), "purchase")
        .Screenshot(Frame(7.2), "swapped")
        .Screenshot(Frame(9.0), "tasting")
        .Screenshot(Frame(10.0), "tasted")
        .Frames(Frame(10.1))
        .Args(kClockAndSeed);
    LaunchResult result = game.Launch();
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const GameData saved = SavedRecord(game);
    EXPECT_EQ(saved.coin, 500);
    ASSERT_EQ(saved.StorageTanks.size(), 2u);
    EXPECT_TRUE(saved.StorageTanks[0].IsEmpty());  // the bought tank, swapped to the front
    EXPECT_EQ(saved.StorageTanks[1].FlavorId, 2);
    EXPECT_TRUE(saved.StorageTanks[1].IsEmpty());  // tasted
    EXPECT_EQ(saved.TastingCount, 4);
    EXPECT_EQ(saved.RefillMode, ProductRefillMode::TankByTank);
}

}  // namespace
}  // namespace popshop::e2e
