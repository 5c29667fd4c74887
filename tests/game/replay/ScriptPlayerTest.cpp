// The script player drives the engine's input: steps land in their frame or at their time, taps
// and keys let go one frame later, points are flipped into the engine's bottom-left screen, and
// screenshots and quit happen at their step.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/TestRuntime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "replay/ScriptPlayer.h"

namespace popshop {
namespace {

using engine::Input;
using engine::KeyCode;

// What the game saw in one frame.
struct Seen {
    bool down = false, up = false, held = false;
    float x = 0, y = 0;
    bool escapeDown = false, escapeUp = false, space = false;
    friend bool operator==(const Seen&, const Seen&) = default;
};

class ScriptPlayerTest : public ::testing::Test {
protected:
    engine::TestRuntime runtime;
    engine::render::NullRenderBackend backend{540, 960};
    engine::RenderSystem renderer{backend};

    // Runs `frames` frames of 1/60 s with the script as the input source, noting each frame.
    std::vector<Seen> Play(const std::string& text, int frames) {
        ScriptPlayer player(ParseInputScript(text, "test"), {540, 960});
        engine::InputSystem input(player);
        std::vector<Seen> seen;
        for (int i = 0; i < frames; ++i) {
            runtime.StepFrame(1.f / 60.f);
            const auto position = Input::mousePosition();
            seen.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), Input::GetMouseButton(0),
                            position.x, position.y, Input::GetKeyDown(KeyCode::Escape),
                            Input::GetKeyUp(KeyCode::Escape), Input::GetKey(KeyCode::Space)});
        }
        return seen;
    }
};

TEST_F(ScriptPlayerTest, PointerStepsLandInTheirFramesWithTheScreenFlipped) {
    auto seen = Play("frame 2 down 100 200\nframe 3 move 120 260\nframe 4 up 130 300\n", 5);
    EXPECT_EQ(seen[0], Seen{});
    EXPECT_EQ(seen[1], (Seen{.down = true, .held = true, .x = 100, .y = 760}));
    EXPECT_EQ(seen[2], (Seen{.held = true, .x = 120, .y = 700}));
    EXPECT_EQ(seen[3], (Seen{.up = true, .x = 130, .y = 660}));
    EXPECT_EQ(seen[4], (Seen{.x = 130, .y = 660}));
}

TEST_F(ScriptPlayerTest, TapsAndKeysLetGoInTheNextFrame) {
    auto seen = Play("frame 1 tap 10 950\nframe 3 key Escape\nframe 3 keydown Space\nframe 5 keyup Space\n", 6);
    EXPECT_EQ(seen[0], (Seen{.down = true, .held = true, .x = 10, .y = 10}));
    EXPECT_EQ(seen[1], (Seen{.up = true, .x = 10, .y = 10}));
    EXPECT_EQ(seen[2], (Seen{.x = 10, .y = 10, .escapeDown = true, .space = true}));
    EXPECT_EQ(seen[3], (Seen{.x = 10, .y = 10, .escapeUp = true, .space = true}));
    EXPECT_EQ(seen[4], (Seen{.x = 10, .y = 10}));
}

TEST_F(ScriptPlayerTest, ADownAndUpInOneFrameReadAsHeldThenReleased) {
    // A tap-to-click replayed as it came from the window: both halves in frame 2.
    auto seen = Play("frame 2 down 40 60\nframe 2 up 40 60\n", 4);
    EXPECT_EQ(seen[1], (Seen{.down = true, .held = true, .x = 40, .y = 900}));
    EXPECT_EQ(seen[2], (Seen{.up = true, .x = 40, .y = 900}));
    EXPECT_EQ(seen[3], (Seen{.x = 40, .y = 900}));
}

TEST_F(ScriptPlayerTest, TimedStepsLandInTheFirstFrameThatReachesTheirTime) {
    // 1/60 s frames: frame n sees n/60 s of unscaled time since the player began, which floats
    // reach only nearly.
    struct Case {
        double seconds;
        int frame;
    };
    for (auto [seconds, frame] : {Case{0, 1}, {0.01, 1}, {0.02, 2}, {0.5, 30}, {2.5, 150}, {2.501, 151}}) {
        auto seen = Play("at " + std::to_string(seconds) + " down 1 1\n", 160);
        int landed = 0;
        for (int i = 0; i < static_cast<int>(seen.size()); ++i)
            if (seen[i].down) landed = i + 1;
        EXPECT_EQ(landed, frame) << seconds << " s";
    }
}

TEST_F(ScriptPlayerTest, StepsDueTogetherPlayInFileOrderAndPlayOnce) {
    // The release listed first lets go in frame 2; the input system holds the press that
    // follows it in the same frame back to frame 3.
    auto seen = Play("frame 2 up 5 5\nat 0 down 6 6\nframe 2 down 7 7\n", 4);
    EXPECT_EQ(seen[0], (Seen{.down = true, .held = true, .x = 6, .y = 954}));
    EXPECT_EQ(seen[1], (Seen{.up = true, .x = 5, .y = 955}));
    EXPECT_EQ(seen[2], (Seen{.down = true, .held = true, .x = 7, .y = 953}));
    EXPECT_EQ(seen[3], (Seen{.held = true, .x = 7, .y = 953}));
}

TEST_F(ScriptPlayerTest, WritesScreenshotsAfterTheirFrameAndQuitsAtQuit) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(::testing::TempDir()) / "popshop_script_player_test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string shot = (dir / "frame3.png").string();
    {
        ScriptPlayer player(ParseInputScript("frame 3 screenshot " + shot + "\nframe 4 quit\n", "test"), {540, 960});
        engine::InputSystem input(player);
        runtime.StepFrames(2);
        EXPECT_FALSE(fs::exists(shot));
        runtime.StepFrame();
        EXPECT_TRUE(fs::exists(shot));
        EXPECT_FALSE(engine::Application::isQuitRequested());
        runtime.StepFrame();
        EXPECT_TRUE(engine::Application::isQuitRequested());
        EXPECT_FALSE(player.failed());
        EXPECT_EQ(player.pending(), 0u);
    }
    auto image = engine::render::Image::LoadFile(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 540);
    EXPECT_EQ(image->height(), 960);

    ScriptPlayer broken(ParseInputScript("frame 1 screenshot " + (dir / "missing" / "x.png").string(), "test"),
                        {540, 960});
    engine::InputSystem input(broken);
    engine::LogCapture log;
    runtime.StepFrame();
    EXPECT_TRUE(broken.failed());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "x.png"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace popshop
