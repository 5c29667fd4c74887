// Whole-game runs through the harness: a scripted launch takes screenshots at its frames and
// stops at its quit step, a bad script line stops the launch with exit code 2 and the line, and
// a second launch starts from the save and the preferences the first one left.
#include <gtest/gtest.h>

#include "GameRun.h"

namespace popshop::e2e {
namespace {

TEST(ScriptedRun, TakesScreenshotsAtTheirFramesAndStopsAtQuit) {
    GameRun game;
    game.Script("frame 5 tap 270 480\nat 0.5 key Escape\nframe 50 move 100 100\n")
        .Screenshot(10, "early")
        .Screenshot(40, "late")
        .Frames(60);
    LaunchResult run = game.Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* name : {"early", "late"}) {
        auto shot = game.ScreenshotImage(name);
        ASSERT_TRUE(shot) << name << "\n" << run.output;
        EXPECT_EQ(shot->width(), 540) << name;
        EXPECT_EQ(shot->height(), 960) << name;
        EXPECT_EQ(game.Pixel(name, 270, 480).a, 255) << name;  // the frame is drawn opaque
    }

    // Quit in frame 20 ends the run before frame 30's picture; a launch's settings do not carry
    // over, so "early" is not taken again.
    run = game.Script("frame 20 quit\n").Screenshot(30, "after").Frames(600).Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(game.ScreenshotImage("after"));
}

TEST(ScriptedRun, ABadScriptStopsTheLaunchWithItsLine) {
    GameRun game;
    LaunchResult run = game.Script("frame 1 tap 10 10\n# a comment\nframe 2 hop 1 1\n").Screenshot(1, "shot").Launch();
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("script.txt:3: unknown action \"hop\""), std::string::npos) << run.output;
    EXPECT_FALSE(game.ScreenshotImage("shot"));  // nothing ran

    run = game.Args({"--script", (game.dataDir() / "no such script").string()}).Launch();
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("cannot read the script"), std::string::npos) << run.output;
}

TEST(ScriptedRun, ASecondLaunchStartsFromTheFirstOnesSave) {
    GameRun game;
    game.WriteStoreValue(TobrinStorageFilename::Settings_Data, "SavedRate", 0.8f);
    {
        auto prefs = game.Preferences();
        prefs.SetFloat("BGMVolume", 0.25f);
        ASSERT_TRUE(prefs.Save().ok());
    }
    for (int launch = 1; launch <= 2; ++launch) {
        LaunchResult run = game.Script("frame 2 tap 270 480\n").Frames(30).Launch();
        ASSERT_EQ(run.exitCode, 0) << "launch " << launch << "\n" << run.output;
        EXPECT_EQ(game.StoreValue(TobrinStorageFilename::Settings_Data, "SavedRate"), 0.8f) << launch;
        // The start-up hook settles and saves the progress record on every launch.
        EXPECT_TRUE(game.StoreValue(TobrinStorageFilename::Main_Data, "GameData")) << launch;
        EXPECT_FLOAT_EQ(game.Preferences().GetFloat("BGMVolume"), 0.25f) << launch;
        auto file = game.ReadJson("preferences.json");
        ASSERT_TRUE(file) << launch;
        EXPECT_EQ((*file)["version"], 1) << launch;
    }
    EXPECT_FALSE(game.StoreValue(TobrinStorageFilename::Wallet_Data, "Coin"));
}

}  // namespace
}  // namespace popshop::e2e
