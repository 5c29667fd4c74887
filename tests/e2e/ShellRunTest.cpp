// Whole-game runs of the shell: the title's prompt and tap, the kitchen and the footer
// (which opens the field and its first tutorial conversation),
// the settings saved across launches, and the back key's exit dialog quitting the game.
// Points are screenshot pixels of the 540 × 960 frame, from the top-left.
#include <gtest/gtest.h>

#include <cstdlib>

#include "GameRun.h"
#include "core/GameDataManager.h"

namespace popshop::e2e {
namespace {

using engine::render::Rgba8;

::testing::AssertionResult Near(Rgba8 got, Rgba8 want, int tolerance = 14) {
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
        return ::testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                             << "), want (" << int(want.r) << ", " << int(want.g) << ", "
                                             << int(want.b) << ")";
    return ::testing::AssertionSuccess();
}

constexpr Rgba8 kSky{143, 211, 255, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kKitchenCounter{240, 148, 84, 255};  // a door of the kitchen's counter

// A save past the kitchen's first play, with coins (a new game opens the kitchen's level-1 dialog
// over the bars).
void WritePastFirstPlaySave(GameRun& game) {
    ASSERT_EQ(game.Frames(2).Launch().exitCode, 0);
    auto text = game.StoreValue(TobrinStorageFilename::Main_Data, "GameData");
    ASSERT_TRUE(text && text->is_string());
    GameData data = GameDataManager::StringToGameData(text->get<std::string>());
    data.FinishedFlags = data.FinishedFlags | TutorialFlag::FirstPlay;
    data.ViewedShopLevel = 1;
    data.coin = 50;
    game.WriteStoreValue(TobrinStorageFilename::Main_Data, "GameData", GameDataManager::GameDataToString(data));
}

TEST(ShellRun, TheTitleWaitsForItsTapAndOpensTheKitchenWhoseFooterSwitchesScreens) {
    GameRun game;
    WritePastFirstPlaySave(game);
    game.Script("frame 100 tap 270 480\n"   // 1.7 s: too early, ignored
                "frame 140 tap 270 480\n"   // 2.3 s: starts the game
                "frame 190 tap 138 897\n")  // the field tab
        .Screenshot(50, "before-prompt")
        .Screenshot(80, "prompt")
        .Screenshot(130, "still-title")
        .Screenshot(175, "kitchen")
        .Screenshot(215, "field")
        .Frames(220);
    LaunchResult run = game.Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(Near(game.Pixel("before-prompt", 150, 873), kWhite));
    EXPECT_TRUE(Near(game.Pixel("prompt", 150, 873), kWhite));
    EXPECT_TRUE(Near(game.Pixel("still-title", 270, 300), kSky));
    EXPECT_TRUE(Near(game.Pixel("kitchen", 60, 560), kKitchenCounter));
    EXPECT_TRUE(Near(game.Pixel("field", 270, 800), kWhite));  // the field's first conversation
}

TEST(ShellRun, SettingsPersistAcrossLaunchesAndTheExitDialogQuits) {
    GameRun game;
    WritePastFirstPlaySave(game);
    game.Script("frame 140 tap 270 480\n"  // into the kitchen
                "frame 180 tap 48 50\n"    // settings
                "frame 220 tap 172 357\n"  // music slider to its left end
                "frame 230 tap 378 545\n"  // vibration off
                "frame 240 tap 462 237\n") // close: saves
        .Screenshot(225, "settings")
        .Frames(280);
    LaunchResult run = game.Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto volume = game.StoreValue(TobrinStorageFilename::Settings_Data, "VolumeBGM");
    ASSERT_TRUE(volume) << run.output;
    EXPECT_LT(volume->get<float>(), 0.1f);
    EXPECT_EQ(game.StoreValue(TobrinStorageFilename::Settings_Data, "VolumeSE"), 1.f);
    EXPECT_EQ(game.StoreValue(TobrinStorageFilename::Settings_Data, "Vibration"), false);

    // The next launch keeps them; the back key opens the exit dialog and its Quit ends the run.
    run = game.Script("frame 150 key Escape\n"
                      "frame 190 tap 170 587\n")
              .Screenshot(185, "exit")
              .Screenshot(400, "after-quit")
              .Frames(600)
              .Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Near(game.Pixel("exit", 170, 587), Rgba8{240, 100, 80, 255}, 40));  // the red Quit button
    EXPECT_FALSE(game.ScreenshotImage("after-quit"));
    EXPECT_LT(game.StoreValue(TobrinStorageFilename::Settings_Data, "VolumeBGM")->get<float>(), 0.1f);
    EXPECT_EQ(game.StoreValue(TobrinStorageFilename::Settings_Data, "Vibration"), false);
}

}  // namespace
}  // namespace popshop::e2e
