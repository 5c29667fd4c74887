// Pointer and key state frame by frame from scripted input: down and up last one frame, a tap
// within one frame reads as held for it and released in the next, a second press in a frame
// waits for the next, touch phases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TestRuntime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

class InputSystemTest : public ::testing::Test {
protected:
    engine::TestRuntime runtime;
    engine::ScriptedInput input;
    engine::InputSystem system{input};

    std::string Pointer() {
        std::string s;
        s += Input::GetMouseButtonDown(0) ? "D" : "-";
        s += Input::GetMouseButton(0) ? "H" : "-";
        s += Input::GetMouseButtonUp(0) ? "U" : "-";
        return s;
    }
};

TEST_F(InputSystemTest, PointerStatesFollowTheScriptFrameByFrame) {
    input.At(2).Press({10, 20});
    input.At(3).Move({15, 25});
    input.At(5).Release({30, 40});
    input.At(7).Tap({1, 1});  // down in 7, up in 8
    std::vector<std::string> seen;
    for (int frame = 1; frame <= 9; ++frame) {
        runtime.StepFrame();
        seen.push_back(Pointer());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"---", "DH-", "-H-", "-H-", "--U", "---", "DH-", "--U", "---"}));
    EXPECT_EQ(input.pending(), 0u);
}

TEST_F(InputSystemTest, TapsWithinOneFrameAreAllSeen) {
    // Down and up in the same frame (a touchpad's tap-to-click): held for that frame, released
    // in the next, so code that watches the held state change sees the tap.
    input.Press({5, 5}).Release({5, 5});
    runtime.StepFrame();
    EXPECT_EQ(Pointer(), "DH-");
    runtime.StepFrame();
    EXPECT_EQ(Pointer(), "--U");
    // Two taps in one frame: each press and each release gets a frame of its own, in order.
    input.Press({1, 1}).Release({1, 1}).Press({2, 2}).Move({3, 3}).Release({3, 3});
    std::vector<std::string> seen;
    std::vector<Vector2> at;
    for (int frame = 0; frame < 5; ++frame) {
        runtime.StepFrame();
        seen.push_back(Pointer());
        at.push_back(Vector2(Input::mousePosition()));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"DH-", "--U", "DH-", "--U", "---"}));
    EXPECT_EQ(at, (std::vector<Vector2>{{1, 1}, {1, 1}, {3, 3}, {3, 3}, {3, 3}}));
    // A key tapped within a frame reads the same way.
    input.KeyDown(KeyCode::Space).KeyUp(KeyCode::Space);
    runtime.StepFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space) && Input::GetKey(KeyCode::Space));
    runtime.StepFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space) && !Input::GetKey(KeyCode::Space));
}

TEST_F(InputSystemTest, ThePointerReadsAsOneTouch) {
    struct Step {
        void (*script)(engine::ScriptedInput&);
        int count;
        TouchPhase phase;
    };
    const Step steps[] = {
        {[](engine::ScriptedInput& in) { in.Press({10, 10}); }, 1, TouchPhase::Began},
        {[](engine::ScriptedInput&) {}, 1, TouchPhase::Stationary},
        {[](engine::ScriptedInput& in) { in.Move({20, 10}); }, 1, TouchPhase::Moved},
        {[](engine::ScriptedInput& in) { in.Release({20, 10}); }, 1, TouchPhase::Ended},
        {[](engine::ScriptedInput&) {}, 0, TouchPhase::Ended},
    };
    int i = 0;
    for (auto& step : steps) {
        step.script(input);
        runtime.StepFrame();
        ASSERT_EQ(Input::touchCount(), step.count) << "step " << i;
        if (step.count) { EXPECT_EQ(Input::GetTouch(0).phase, step.phase) << "step " << i; }
        ++i;
    }
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
    EXPECT_FALSE(Input::multiTouchEnabled());
}

TEST_F(InputSystemTest, KeysGoDownAndUpOnceAndTextArrives) {
    input.KeyDown(KeyCode::Escape).KeyDown(KeyCode::Space).Type("4").Type("2");
    runtime.StepFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::backKeyDown());
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::inputString(), "42");
    input.KeyDown(KeyCode::Space);  // a repeat while held is no new press
    runtime.StepFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::inputString(), "");
    input.KeyUp(KeyCode::Space);
    runtime.StepFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
}

TEST(InputWithoutSystem, EverythingReadsReleased) {
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

}  // namespace
