// Frame time as game code reads it. Scaled values follow timeScale (0 freezes scaled time and
// the fixed steps); unscaled and real values do not. Inside a fixed step (FixedUpdate, physics,
// routines woken by WaitForFixedUpdate), deltaTime is the fixed step and time the fixed-step
// clock, as physics code expects.
#pragma once

#include <cstdint>

namespace engine {

class Clock;

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    // A running average of recent scaled frame deltas (each frame moves it 20% of the way).
    static float smoothDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);  // must be positive
    static float fixedUnscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);  // negative (or NaN) becomes 0
    // Longest real frame the fixed steps catch up on (default 1/3 s); keeps a long pause from
    // running hundreds of fixed steps at once. deltaTime itself is never cut.
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    static float time();  // scaled seconds at the start of this frame
    static double timeAsDouble();
    static float unscaledTime();
    static float fixedTime();
    // Real seconds since start-up, read live from the clock (moves within a frame).
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static int frameCount();  // 1 in the first frame
    // Real milliseconds since start-up, wrapping around the 32-bit range.
    static std::int32_t tickCount();
    static bool inFixedTimeStep();

    // The wall clock: UTC now in 100-ns ticks since 0001-01-01, and the local offset in ticks.
    static std::int64_t UtcNowTicks();
    static std::int64_t LocalOffsetTicks();
    static const Clock& clock();
};

}  // namespace engine
