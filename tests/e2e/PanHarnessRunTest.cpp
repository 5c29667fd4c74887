// The pan harness end to end: the scripted shake on the tutorial window cooks a Perfect batch,
// touching and leaving the pan alone burns it, the gauge shows its bands while playing, and a bad
// or missing harness name stops the launch with the usage.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "GameRun.h"

namespace popshop::e2e {
namespace {

std::string ShakeScript() {
    std::ifstream in(std::string(POPSHOP_SOURCE_DIR) + "/tests/harness/scripts/pan_tutorial_shake.txt");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A whole play is over a thousand drawn frames: slow under the sanitizers and a full test run.
constexpr int kPlayTimeLimit = 240;

bool Printed(const LaunchResult& run, const std::string& line) { return run.output.find(line) != std::string::npos; }

TEST(PanHarnessRun, AShakeOnTheTutorialWindowCooksAPerfectBatch) {
    GameRun game("popshop_harness");
    game.TimeLimit(kPlayTimeLimit);
    const std::string script = ShakeScript();
    ASSERT_FALSE(script.empty());
    LaunchResult run = game.Script(script).Screenshot(600, "playing").Args({"--harness", "pan"}).Frames(1400).Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Printed(run, "window 0.30-0.70 (tutorial)")) << run.output;
    EXPECT_TRUE(Printed(run, "pan harness: Perfect (popped 20, burnt 0")) << run.output;
    EXPECT_FALSE(Printed(run, "pan harness: Hot")) << run.output;
    // While playing the gauge shows the cold band on the left and the hot one on the right.
    EXPECT_TRUE(NearColor(game.Pixel("playing", 150, 112), {0x4a, 0xa8, 0xf0, 0xff}, 24));
    EXPECT_TRUE(NearColor(game.Pixel("playing", 400, 112), {0xe9, 0x4f, 0x37, 0xff}, 24));
}

TEST(PanHarnessRun, APanLeftAloneBurnsTheBatch) {
    GameRun game("popshop_harness");
    game.TimeLimit(kPlayTimeLimit);
    LaunchResult run = game.Script("frame 30 tap 270 480\n").Args({"--harness=pan"}).Frames(1500).Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Printed(run, "pan harness: Failure")) << run.output;
}

TEST(PanHarnessRun, ABadHarnessNameStopsTheLaunch) {
    for (std::vector<std::string> args : {std::vector<std::string>{"--harness", "nope"}, {}, {"--harness"}}) {
        GameRun game("popshop_harness");
        LaunchResult run = game.Args(args).Launch();
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_TRUE(Printed(run, "harnesses:")) << run.output;
    }
}

}  // namespace
}  // namespace popshop::e2e
