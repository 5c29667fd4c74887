// The missions end to end: a save whose corn counter has reached the first corn mission shows the
// header's mission badge as soon as the kitchen opens; the mission dialog lists the mission as
// collectable; collecting opens the achievement dialog, and the coins are paid (and the mission
// recorded) only when that dialog closes. Points are screenshot pixels of the 540 × 960 frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GameRun.h"
#include "MarketSave.h"

namespace popshop::e2e {
namespace {

using engine::render::Rgba8;

const std::vector<std::string> kClock{"--clock", "2027-01-05T12:00:00+09:00", "--seed", "3"};
constexpr int kFirstCornTarget = 30;  // the first corn mission of the shipped worksheet
constexpr int kFirstCornReward = 30;
constexpr Rgba8 kBadgeRed{233, 79, 55, 255};
constexpr Rgba8 kKitchenCounter{240, 148, 84, 255};  // a door of the kitchen's counter

// Into the kitchen, the mission button, the Normal tab, the first row's collect button.
constexpr const char* kToTheAchievement =
    "frame 140 tap 270 480\n"
    "frame 200 tap 125 50\n"
    "frame 235 tap 155 192\n"
    "frame 255 tap 400 347\n";

// A record past the first play at shop level 1 whose harvests reached the first corn mission;
// today's daily set is made and none of it is reached, so only that mission waits.
void WriteCornSave(GameRun& game) {
    ASSERT_EQ(game.Args(kClock).Frames(2).Launch().exitCode, 0);
    GameData data = SavedRecord(game);
    data.FinishedFlags = data.FinishedFlags | TutorialFlag::FirstPlay;
    data.ViewedShopLevel = 1;
    data.coin = 120;
    data.TotalAddCornSeed = kFirstCornTarget;
    data.lastDailyMissionSetTime =
        engine::DateTime(2027, 1, 5, 3, 0, 0, 0, engine::DateTimeKind::Utc).ToBinary();
    data.dailyMissionIdArray = {101, 103, 113};  // today's set, nothing of it done yet
    data.dailyMissionAchievedIdArray.clear();
    data.dailyMissionCompleted = false;
    game.WriteStoreValue(TobrinStorageFilename::Main_Data, "GameData", GameDataManager::GameDataToString(data));
}

TEST(MissionRun, AReachedCornMissionShowsTheBadgeAndPaysOnlyWhenTheAchievementDialogCloses) {
    GameRun game;
    game.TimeLimit(120);
    WriteCornSave(game);
    const GameData before = SavedRecord(game);

    // First launch: up to the open achievement dialog, then the run ends. Every frame around
    // the kitchen's opening is captured to find the first one it is drawn in.
    constexpr long kFirstShot = 141, kLastShot = 175;
    for (long frame = kFirstShot; frame <= kLastShot; ++frame) game.Screenshot(frame, "frame" + std::to_string(frame));
    LaunchResult run = game.Script(kToTheAchievement)
                           .Screenshot(230, "missions-daily")
                           .Screenshot(250, "missions-normal")
                           .Screenshot(280, "achievement")
                           .Args(kClock)
                           .Frames(285)
                           .Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    long kitchen = 0;
    for (long frame = kFirstShot; frame <= kLastShot && !kitchen; ++frame)
        if (NearColor(game.Pixel("frame" + std::to_string(frame), 60, 560), kKitchenCounter, 14)) kitchen = frame;
    ASSERT_NE(kitchen, 0) << "the kitchen did not open";
    // The badge is there from the kitchen's first frames, well within a poll of 0.2 s.
    const long withinAPoll = kitchen + 12;
    EXPECT_TRUE(NearColor(game.Pixel("frame" + std::to_string(std::min(withinAPoll, kLastShot)), 150, 26), kBadgeRed, 30));
    EXPECT_TRUE(NearColor(game.Pixel("frame" + std::to_string(kitchen), 150, 26), kBadgeRed, 30));
    const GameData opened = SavedRecord(game);
    EXPECT_EQ(opened.Coin(), before.Coin());  // not paid while the dialog is open
    EXPECT_TRUE(opened.achievedMission.empty());

    // Second launch on that save: the same road, and the achievement dialog's close pays.
    run = game.Script(kToTheAchievement)
              .Script("frame 290 tap 270 621\n")
              .Screenshot(330, "paid")
              .Args(kClock)
              .Frames(335)
              .Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const GameData paid = SavedRecord(game);
    EXPECT_EQ(paid.Coin(), before.Coin() + kFirstCornReward);
    EXPECT_EQ(paid.TotalAddCoin, before.TotalAddCoin + kFirstCornReward);
    EXPECT_EQ(paid.achievedMission, std::vector<int>{1});
    EXPECT_FALSE(NearColor(game.Pixel("paid", 150, 26), kBadgeRed, 30));  // nothing else waits
}

}  // namespace
}  // namespace popshop::e2e
