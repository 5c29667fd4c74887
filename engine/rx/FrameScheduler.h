// The frame clock that timed streams run on. The engine's frame loop calls Run for each phase of
// every frame; timers, delays and throttles register a per-frame check here and read the clock's
// time (scaled game time, or unscaled real frame time) and frame count. The clock is the current
// engine runtime's, and the first registration plugs the passes into that runtime's frame loop
// (see EngineBinding.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/rx/Disposable.h"

namespace engine {

// Which clock a timed operator measures on. Scaled time stops while the game's time scale is 0.
enum class StreamTime { Scaled, Unscaled };

// Where in the frame a per-frame check runs: after the components' Update, after LateUpdate, and
// at the end of the frame (after rendering, before the deferred destroys).
enum class StreamPhase { Update, LateUpdate, EndOfFrame };

class FrameScheduler {
public:
    struct Clock {
        std::function<double()> time;          // scaled seconds since start
        std::function<double()> unscaledTime;  // real frame seconds since start
        std::function<std::int64_t()> frameCount;
    };

    // The scheduler the frame loop drives.
    static FrameScheduler& Main();

    double Now(StreamTime time) const;
    std::int64_t FrameCount() const;

    // Calls `tick` in every run of `phase` that starts after this call, until disposed.
    Disposable EveryFrame(StreamPhase phase, std::function<void()> tick);

    // One pass over a phase. A tick that throws is logged; the others still run.
    void Run(StreamPhase phase);

    // Drops every registered tick (a fresh engine, or between tests).
    void Reset();
    std::size_t ActiveCount() const;

    // A due time counts as reached within 10 µs, so sixty steps of 1/60 s make one second.
    static bool Reached(double elapsed, double due) { return elapsed >= due - 1e-5; }

private:
    struct Entry {
        std::function<void()> tick;
        bool active = true;
    };
    struct PhaseList {
        std::vector<std::shared_ptr<Entry>> entries;
        int running = 0;
    };

    void Compact(PhaseList& list);

    Clock clock_;
    std::array<PhaseList, 3> phases_;
};

namespace detail {
// The engine runtime's frame clock, and the hookup of the passes into its frame loop.
FrameScheduler::Clock EngineFrameClock();
void EnsureEngineHooks();
}  // namespace detail

}  // namespace engine
