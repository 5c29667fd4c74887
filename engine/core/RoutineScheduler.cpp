// Routine scheduler: start, stop, and the passes that resume waiting routines.
#include "engine/core/RoutineScheduler.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Runtime.h"

namespace engine {

using detail::RoutineState;
using detail::WaitKind;

namespace {
// Frame times are sums of float deltas; a hair of slack keeps 10 x 0.1 s at "1 s has passed".
constexpr double kTimeSlack = 1e-6;

// An exception_ptr cannot be inspected directly, so it is rethrown here to get at its message.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}
}  // namespace

// The frames need this explicit stop: coroutine handles do not own what they point to, so
// destroying the slots alone would leave the frames allocated.
RoutineScheduler::~RoutineScheduler() { StopAll(); }

// Gives null unless the slot still holds the very routine the handle names. Public calls and
// passes go through here, which is why stale handles do no harm.
RoutineState* RoutineScheduler::Find(Coroutine handle) const {
    if (!handle || handle.slot >= slots_.size()) return nullptr;
    RoutineState* state = slots_[handle.slot].get();
    return state && state->generation == handle.generation && state->top ? state : nullptr;
}

ObjectId RoutineScheduler::OwnerOf(Coroutine handle) const {
    RoutineState* state = Find(handle);
    return state ? state->owner : ObjectId{};
}

// Each slot is either in use or listed in free_, so the difference is the number of routines.
std::size_t RoutineScheduler::runningCount() const { return slots_.size() - free_.size(); }

Coroutine RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine) return {};
    if (!owner.gameObject().activeInHierarchy() || owner.IsDestroying()) {
        Log::Warning("a routine was not started because " + owner.gameObject().name() + " is inactive");
        return {};  // the routine's frame goes with `routine`, never having run
    }
    // Static, so generations are shared by all schedulers in the process; zero is skipped at the
    // wrap because it means none.
    static std::uint32_t nextGeneration = 0;
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    // States are held by pointer because promises store the address: slots_ may grow when a
    // routine's step starts another one, and the states must not move.
    if (!slots_[slot]) slots_[slot] = std::make_unique<RoutineState>();
    RoutineState& state = *slots_[slot];
    // A reused slot must not inherit a stop request, predicate or time stamp from its previous
    // routine.
    state = RoutineState{};
    state.slot = slot;
    if (++nextGeneration == 0) ++nextGeneration;
    state.generation = nextGeneration;
    state.owner = owner.instanceId();
    state.top = routine.Release();
    state.top.promise().state = &state;
    state.leaf = state.top;

    // Copied before the first step, because a routine that finishes in that step is released and
    // its state's generation goes back to zero. The caller then gets a handle that has already
    // ended.
    Coroutine handle{slot, state.generation};
    // Ended routines are dropped from the component's list only here and in StopAllOf, so pruning
    // at each start keeps it from growing without end.
    std::erase_if(owner.routines_, [this](Coroutine c) { return !IsRunning(c); });
    owner.routines_.push_back(handle);
    order_.push_back(handle);
    Resume(state);  // the first step runs inside the start call
    return handle;
}

void RoutineScheduler::Stop(Coroutine handle) {
    RoutineState* state = Find(handle);
    if (!state) return;
    // A routine may stop itself, directly or through code it calls. Its frame is still executing
    // then and must not be destroyed, so only a flag is set for Resume to act on.
    if (state->running)
        state->stopRequested = true;  // ends when its step hands control back
    else
        Release(*state);
}

void RoutineScheduler::StopAllOf(Component& owner) {
    std::vector<Coroutine> handles;
    // The list is emptied first, so the loop walks a private copy even if destroying a frame
    // changes the owner's list.
    handles.swap(owner.routines_);
    for (Coroutine c : handles) Stop(c);
    // Routines still in their step stay listed until they hand control back.
    for (Coroutine c : handles)
        if (IsRunning(c)) owner.routines_.push_back(c);
}

void RoutineScheduler::StopAll() {
    for (auto& state : slots_)
        if (state && state->top) {
            if (state->running)
                state->stopRequested = true;
            else
                Release(*state);
        }
}

void RoutineScheduler::Suspend(Routine::Handle self, WaitKind kind, double amount, std::function<bool()> ready) {
    RoutineState* state = self.promise().state;
    // Start sets the state on the top routine and NestedAwaiter passes it down, so a frame without
    // one was never started here.
    if (!state) throw std::logic_error("a routine waited without being started on a component");
    // The wait may come from a nested routine; the next Resume must continue that frame, not the
    // top one.
    state->leaf = self;
    state->wait = kind;
    state->ready = std::move(ready);
    TimeState& time = runtime_.time();
    switch (kind) {
        // Time waits are stored as an absolute deadline: waiting 0.5 at scaled time 2.0 stores
        // 2.5. Other kinds keep the amount as given.
        case WaitKind::ScaledTime: state->amount = time.time + amount; break;
        case WaitKind::RealTime: state->amount = runtime_.clock().RealSeconds() + amount; break;
        default: state->amount = amount; break;
    }
    // These stamps let the passes tell whether a new frame, fixed step or end-of-frame pass has
    // begun since the wait did.
    state->suspendedFrame = static_cast<std::uint64_t>(time.frameCount);
    state->suspendedFixed = time.fixedStepCount;
    state->suspendedEnd = endPasses_;
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.running = true;
    // Returns when the routine waits again or the top one ends. Nested routines can finish and
    // their parents carry on within this single call.
    state.leaf.resume();
    state.running = false;
    // Completion is checked before the stop request, so an error is still logged when the routine
    // was asked to stop during its last step. The log must come before Release, which destroys the
    // promise holding the error.
    if (state.top.done()) {
        if (state.top.promise().error) {
            Runtime& runtime = runtime_;
            Object* owner = runtime.objects().Resolve(state.owner);
            std::string where = owner ? static_cast<Component*>(owner)->gameObject().name() : "a destroyed object";
            Log::Error("a routine on " + where + " ended with an error: " + Describe(state.top.promise().error));
        }
        Release(state);
    } else if (state.stopRequested) {
        Release(state);
    }
}

// The state is cleared and the slot freed before the frame is destroyed. Destructors of the
// routine's locals thus see it as ended, and a Stop on its handle from there does nothing instead
// of destroying the frame twice.
void RoutineScheduler::Release(RoutineState& state) {
    Routine::Handle top = std::exchange(state.top, {});
    state.leaf = {};
    state.ready = {};
    state.generation = 0;
    free_.push_back(state.slot);
    if (top) top.destroy();  // nested frames go with the frames that await them
}

// Steps a snapshot in passList_, since a resumed routine may start others and so append to order_.
// `eligible` decides per routine whether its wait is over.
template <class Eligible>
void RoutineScheduler::RunPass(Eligible eligible) {
    // Only routines that exist now; stale entries are dropped on the way.
    passList_.clear();
    std::size_t kept = 0;
    for (Coroutine c : order_)
        if (Find(c)) {
            // Compacts in place while keeping start order: if b has ended, [a, b, c] becomes [a,
            // c] with kept at 2. Writing never overtakes reading.
            order_[kept++] = c;
            passList_.push_back(c);
        }
    order_.resize(kept);
    for (Coroutine c : passList_) {
        // Looked up again because a routine stepped earlier in this pass may have stopped this
        // one.
        RoutineState* state = Find(c);
        if (!state || state->running) continue;
        // A routine whose component is gone is ended without another step, so its code does not
        // run against a destroyed owner.
        if (!runtime_.objects().Resolve(state->owner)) {
            Release(*state);
            continue;
        }
        bool go = false;
        try {
            go = eligible(*state);
        } catch (const std::exception& e) {
            // A throwing predicate ends its routine; otherwise it would be asked, and would fail,
            // again in each frame.
            Log::Error(std::string("a routine's wait condition failed: ") + e.what());
            Release(*state);
            continue;
        }
        if (go) Resume(*state);
    }
}

void RoutineScheduler::RunFramePass() {
    TimeState& time = runtime_.time();
    auto frame = static_cast<std::uint64_t>(time.frameCount);
    double now = runtime_.clock().RealSeconds();
    RunPass([&](RoutineState& s) {
        // A wait begun in this frame cannot end in it, which is why WaitForSeconds(0) lasts until
        // the next frame.
        if (frame <= s.suspendedFrame) return false;
        switch (s.wait) {
            // Counts down once per pass: a wait of 3 begun in frame 10 goes to 2 in frame 11, 1 in
            // frame 12 and 0 in frame 13, where it resumes.
            case WaitKind::Frames: return --s.amount <= 0.0;
            case WaitKind::ScaledTime: return time.time >= s.amount - kTimeSlack;
            case WaitKind::RealTime: return now >= s.amount - kTimeSlack;
            case WaitKind::Predicate: return s.ready();
            // Fixed-step and end-of-frame waits are left to their own passes.
            default: return false;
        }
    });
}

void RoutineScheduler::RunFixedPass() {
    std::uint64_t step = runtime_.time().fixedStepCount;
    // A routine that waits again while being resumed here stores the current step count, so it
    // needs a further fixed step before it can continue.
    RunPass([&](RoutineState& s) { return s.wait == WaitKind::FixedStep && step > s.suspendedFixed; });
}

void RoutineScheduler::RunEndOfFramePass() {
    // Counted before the pass runs. A wait begun after three passes stores 3 and ends in the
    // fourth; one begun during the fourth stores 4 and is held for the fifth.
    ++endPasses_;
    RunPass([&](RoutineState& s) { return s.wait == WaitKind::EndOfFrame && endPasses_ > s.suspendedEnd; });
}

}  // namespace engine
