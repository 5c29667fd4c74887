// The engine's test runtime, seen from stream tests: steps frames of a given length through the
// frame loop (which runs the stream passes) and reads the scaled time.
#pragma once

#include "engine/core/TestRuntime.h"
#include "engine/core/Time.h"

namespace engine::testing {

class RxTestClock {
public:
    void SetTimeScale(double scale) { Time::SetTimeScale(static_cast<float>(scale)); }
    void StepFrame(double dt) { runtime_.StepFrame(static_cast<float>(dt)); }
    void StepFrames(int count, double dt) {
        for (int i = 0; i < count; ++i) StepFrame(dt);
    }
    double Time() const { return engine::Time::timeAsDouble(); }

private:
    TestRuntime runtime_;
};

}  // namespace engine::testing
