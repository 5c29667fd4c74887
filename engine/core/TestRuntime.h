// A runtime over a test clock, for tests: frames advance only when a test steps them, and the
// wall clock can be set. Nothing sleeps.
//   engine::TestRuntime rt;
//   rt.StepFrame(0.25f);          // one frame of 0.25 s real time
//   rt.StepFrames(4, 0.25f);
//   rt.clock().SetUtcNow(ticks);
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace detail {
// Holds the clock in a base listed before Runtime, so it exists before Runtime reads it.
struct TestClockHolder {
    TestClock testClock_;
};
}  // namespace detail

class TestRuntime : private detail::TestClockHolder, public Runtime {
public:
    TestRuntime() : Runtime(testClock_) {}

    TestClock& clock() { return testClock_; }
    // Real time moves on by dt, then one frame runs with that delta.
    void StepFrame(float dt = 1.f / 60.f);
    void StepFrames(int count, float dt = 1.f / 60.f);
    // Frames of dt until at least `seconds` of real time have passed.
    void StepSeconds(float seconds, float dt = 1.f / 60.f);
    // Real time passes with no frame (a long pause or a stall inside a frame).
    void AdvanceRealTime(double seconds) { testClock_.Advance(seconds); }
};

}  // namespace engine
