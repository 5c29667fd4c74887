// The mini-game end to end: from a save at the unlocking shop level, the footer's Mini tab opens
// the stage list, the first stage starts free, a scripted run of jumps plays for the time limit,
// and the result records the best score, the place's total, the play and the material paid;
// below the level the locked tab opens the not-yet-available notice.
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "MarketSave.h"
#include "core/Const.h"

namespace popshop::e2e {
namespace {

constexpr int kRainbowSugar = 20;  // the material the first place pays
constexpr int kPointsPerUnit = 100;

void WriteMiniGameSave(GameRun& game, const std::vector<std::string>& args, int level) {
    ASSERT_EQ(game.Args(args).Frames(2).Launch().exitCode, 0);
    GameData data = SavedRecord(game);
    data.FinishedFlags = data.FinishedFlags | TutorialFlag::FirstPlay | TutorialFlag::ScrollGame;
    data.ViewedShopLevel = level;
    data.Heart = 0;
    data.Material.clear();
    game.WriteStoreValue(TobrinStorageFilename::Main_Data, "GameData", GameDataManager::GameDataToString(data));
}

// Frame pixels (540 × 960 from the 750 × 1334 layout).
constexpr const char* kToMiniGame =
    "frame 140 tap 270 480\n"   // the title
    "frame 220 tap 490 900\n";  // the Mini tab
constexpr int kStartFrame = 380;

std::string RunScript() {
    std::string script = std::string(kToMiniGame) + "frame 320 tap 270 479\n";  // the first stage
    script += "frame " + std::to_string(kStartFrame) + " key Space\n";
    for (int frame = kStartFrame + 50; frame < kStartFrame + 30 * 60; frame += 45)
        script += "frame " + std::to_string(frame) + " key Space\n";
    return script;
}

TEST(MiniGameRun, AScriptedRunRecordsTheBestTheTotalThePlayAndTheMaterialPaid) {
    GameRun game;
    game.TimeLimit(300);
    const std::vector<std::string> clock{"--clock", "2027-01-05T10:00:00+09:00", "--seed", "7"};
    WriteMiniGameSave(game, clock, Const::ScrollGameAvailableLevel);
    LaunchResult run = game.Script(RunScript())
                           .Args(clock)
                           .Args({"--language", "English"})
                           .Screenshot(300, "stages")
                           .Screenshot(kStartFrame + 400, "run")
                           .Screenshot(kStartFrame + 31 * 60 + 150, "result")
                           .Frames(kStartFrame + 31 * 60 + 160)
                           .Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* shot : {"stages", "run", "result"}) EXPECT_TRUE(game.ScreenshotImage(shot)) << shot;
    // The stage list on its lavender ground, the run under its dark score bar, the result's
    // green Close button.
    EXPECT_TRUE(NearColor(game.Pixel("stages", 12, 420), {230, 217, 255, 255}, 12));
    EXPECT_TRUE(NearColor(game.Pixel("run", 12, 40), {91, 58, 41, 255}, 60));
    const auto close = game.Pixel("result", 130, 690);
    EXPECT_GT(close.g, 150);
    EXPECT_LT(close.r, 120);

    const GameData after = SavedRecord(game);
    EXPECT_EQ(after.ScrollGameTodayPlayCount, 1);
    EXPECT_NE(after.ScrollGameLastPlayTime, 0);
    ASSERT_EQ(after.ScrollGameStageScoreList.size(), 1u);
    EXPECT_EQ(after.ScrollGameStageScoreList[0].Id, 1);
    const int score = after.ScrollGameStageScoreList[0].Score;
    EXPECT_GT(score, 0);
    ASSERT_EQ(after.ScrollGamePlaceScoreList.size(), 1u);
    EXPECT_EQ(after.ScrollGamePlaceScoreList[0].Score, score);
    int paid = -1;
    for (const auto& m : after.Material)
        if (m.Id == kRainbowSugar) paid = m.Amount;
    EXPECT_EQ(paid, score / kPointsPerUnit);
}

TEST(MiniGameRun, BelowTheLevelTheLockedTabOpensTheNotice) {
    GameRun game;
    const std::vector<std::string> clock{"--clock", "2027-01-05T10:00:00+09:00"};
    WriteMiniGameSave(game, clock, 3);
    LaunchResult run = game.Script(kToMiniGame).Args(clock).Args({"--language", "English"}).Screenshot(290, "locked").Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_TRUE(game.ScreenshotImage("locked"));
    EXPECT_EQ(SavedRecord(game).ScrollGameTodayPlayCount, 0);
}

}  // namespace
}  // namespace popshop::e2e
