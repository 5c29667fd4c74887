// Routines: C++20 coroutines stepped by the frame loop on a component (see Component::
// StartCoroutine). The first step runs inside the starting call; after that a routine waits on
// one of the awaitables below. Write routines as named functions (or member functions) taking
// their parameters by value; a capturing lambda's captures dangle once the lambda is gone.
//
//   engine::Routine Dialog::CloseSteps(float delay) {
//       co_await engine::WaitForSeconds(delay);   // scaled time; 0 means the next frame
//       onClose();
//   }
//
// Which frame a wait ends in:
//   WaitForFrames(n)            the n-th frame after (n <= 0: no wait at all)
//   WaitForSeconds(s)           first frame whose scaled time is at least s past the wait
//   WaitForSecondsRealtime(s)   the same on real time (unaffected by the time scale)
//   WaitUntil / WaitWhile       first later frame at which the predicate allows it
//   WaitForFixedUpdate()        after the next fixed step (FixedUpdate and physics)
//   WaitForEndOfFrame()         after rendering, at the end of this (or the next) frame
//   co_await OtherRoutine(...)  runs it nested: its first step at once, and carries on when it ends
//   co_await coroutineHandle    carries on in the first routine pass that sees it ended
//   co_await asyncOperation     carries on once a scene load or unload has completed
// Frame waits resume after the components' Update, before LateUpdate.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct RoutineState;
}

class Routine {
public:
    struct promise_type {
        detail::RoutineState* state = nullptr;    // the running routine this frame belongs to
        std::coroutine_handle<> continuation;     // the routine awaiting this one, if nested
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it nested inside the awaiting one.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
    };
    NestedAwaiter operator co_await() && { return {handle_}; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// A running routine as its starter sees it: slot and generation; zero generation is none.
// Stopping a handle whose routine has ended does nothing.
struct Coroutine {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(Coroutine, Coroutine) = default;

    // True while the routine it names has not ended.
    bool IsRunning() const;

    struct Awaiter {
        std::uint32_t slot, generation;
        bool await_ready() const;
        void await_suspend(Routine::Handle self) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return {slot, generation}; }
};

namespace detail {
// What a suspended routine waits for; filled in by the awaitables, read by the scheduler.
enum class WaitKind { Frames, ScaledTime, RealTime, Predicate, FixedStep, EndOfFrame };
void SuspendOn(Routine::Handle self, WaitKind kind, double amount, std::function<bool()> ready = {});
}  // namespace detail

struct WaitForFrames {
    int frames;
    explicit WaitForFrames(int n) : frames(n) {}
    bool await_ready() const noexcept { return frames <= 0; }
    void await_suspend(Routine::Handle self) const { detail::SuspendOn(self, detail::WaitKind::Frames, frames); }
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) const { detail::SuspendOn(self, detail::WaitKind::ScaledTime, seconds); }
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) const { detail::SuspendOn(self, detail::WaitKind::RealTime, seconds); }
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) const { detail::SuspendOn(self, detail::WaitKind::FixedStep, 0); }
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) const { detail::SuspendOn(self, detail::WaitKind::EndOfFrame, 0); }
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) const { detail::SuspendOn(self, detail::WaitKind::Predicate, 0, predicate); }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle self) const {
        detail::SuspendOn(self, detail::WaitKind::Predicate, 0, [p = predicate] { return !p(); });
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
