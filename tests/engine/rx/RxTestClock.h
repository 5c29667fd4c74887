// A frame clock for stream tests: owns the scheduler's time while a test runs and steps frames
// through the three scheduler phases.
#pragma once

#include <cstdint>

#include "engine/rx/FrameScheduler.h"

namespace engine::testing {

class RxTestClock {
public:
    RxTestClock() {
        auto& scheduler = FrameScheduler::Main();
        scheduler.Reset();
        scheduler.SetClock({[this] { return time_; }, [this] { return unscaledTime_; }, [this] { return frame_; }});
    }
    ~RxTestClock() {
        FrameScheduler::Main().Reset();
        FrameScheduler::Main().SetClock({});
    }
    RxTestClock(const RxTestClock&) = delete;
    RxTestClock& operator=(const RxTestClock&) = delete;

    void SetTimeScale(double scale) { timeScale_ = scale; }

    // One frame of `dt` real seconds.
    void StepFrame(double dt) {
        ++frame_;
        unscaledTime_ += dt;
        time_ += dt * timeScale_;
        auto& scheduler = FrameScheduler::Main();
        scheduler.Run(StreamPhase::Update);
        scheduler.Run(StreamPhase::LateUpdate);
        scheduler.Run(StreamPhase::EndOfFrame);
    }
    void StepFrames(int count, double dt) {
        for (int i = 0; i < count; ++i) StepFrame(dt);
    }
    double Time() const { return time_; }

private:
    double time_ = 0;
    double unscaledTime_ = 0;
    double timeScale_ = 1;
    std::int64_t frame_ = 0;
};

}  // namespace engine::testing
