// Steps the running routines: keeps each one's coroutine frame and what it waits for, resumes
// them in the frame loop's routine passes, and ends them (stop, owner gone, error). A routine is
// resumed only by a pass that began after it suspended, so routines started or suspended during
// a pass are not stepped again in that pass. Engine-internal.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

namespace detail {
struct RoutineState {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    ObjectId owner;
    Routine::Handle top;                 // the started routine (owns nested frames)
    std::coroutine_handle<> leaf;        // the innermost frame, resumed on wake-up
    WaitKind wait = WaitKind::Frames;
    double amount = 0.0;                 // frames left, or the time to reach
    std::function<bool()> ready;
    std::uint64_t suspendedFrame = 0;    // frame count at suspension
    std::uint64_t suspendedFixed = 0;    // fixed steps done at suspension
    std::uint64_t suspendedEnd = 0;      // end-of-frame passes done at suspension
    bool running = false;
    bool stopRequested = false;
};
}  // namespace detail

class Component;
class Runtime;

class RoutineScheduler {
public:
    explicit RoutineScheduler(Runtime& runtime) : runtime_(runtime) {}
    ~RoutineScheduler();

    Coroutine Start(Component& owner, Routine routine);
    void Stop(Coroutine handle);
    void StopAllOf(Component& owner);
    void StopAll();
    bool IsRunning(Coroutine handle) const { return Find(handle) != nullptr; }
    ObjectId OwnerOf(Coroutine handle) const;
    std::size_t runningCount() const;

    void Suspend(Routine::Handle self, detail::WaitKind kind, double amount, std::function<bool()> ready);

    void RunFramePass();       // frame, time and predicate waits
    void RunFixedPass();       // after each fixed step
    void RunEndOfFramePass();  // after rendering

private:
    detail::RoutineState* Find(Coroutine handle) const;
    void Resume(detail::RoutineState& state);
    void Release(detail::RoutineState& state);
    template <class Eligible>
    void RunPass(Eligible eligible);

    Runtime& runtime_;
    std::vector<std::unique_ptr<detail::RoutineState>> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<Coroutine> order_;  // running slots in start order (may hold stale entries)
    std::vector<Coroutine> passList_;
    std::uint64_t endPasses_ = 0;
};

}  // namespace engine
