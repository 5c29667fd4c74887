// Test runtime: frames stepped by hand over the test clock.
#include "engine/core/TestRuntime.h"

namespace engine {

void TestRuntime::StepFrame(float dt) {
    testClock_.Advance(dt);
    RunFrame(dt);
}

void TestRuntime::StepFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) StepFrame(dt);
}

void TestRuntime::StepSeconds(float seconds, float dt) {
    double end = testClock_.RealSeconds() + seconds - 1e-9;
    while (testClock_.RealSeconds() < end) StepFrame(dt);
}

}  // namespace engine
