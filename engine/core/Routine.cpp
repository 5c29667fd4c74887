// The coroutine plumbing of routines: nesting, final hand-back and the wait entry point.
#include "engine/core/Routine.h"

#include <stdexcept>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"

namespace engine {

// The frame held so far is destroyed before the new one is taken, and `other` is left empty so
// that only one Routine destroys each frame.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// A nested routine makes its parent the leaf again and jumps straight into it. A top-level one has
// no continuation, so the no-op handle returns control to the scheduler's Resume, which then sees
// it done.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    promise_type& p = self.promise();
    if (p.continuation) {
        if (p.state) p.state->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

// The child takes over the parent's RoutineState and becomes the leaf. It was created suspended,
// so returning its handle runs its first step at once.
std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& p = child.promise();
    p.state = parent.promise().state;
    p.continuation = parent;
    if (p.state) p.state->leaf = child;
    return child;
}

// Brings the child's error up in the awaiting routine, which may catch it; uncaught, it climbs
// level by level to the top routine.
void Routine::NestedAwaiter::await_resume() const {
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

bool Coroutine::IsRunning() const {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime && *this && runtime->routines().IsRunning(*this);
}

// An ended or empty handle does not suspend the awaiting routine at all.
bool Coroutine::Awaiter::await_ready() const { return !Coroutine{slot, generation}.IsRunning(); }

void Coroutine::Awaiter::await_suspend(Routine::Handle self) const {
    Coroutine other{slot, generation};
    // The handle is captured by value and checked again in each frame pass; nothing has to notify
    // the waiter when the other routine ends.
    detail::SuspendOn(self, detail::WaitKind::Predicate, 0, [other] { return !other.IsRunning(); });
}

namespace detail {
void SuspendOn(Routine::Handle self, WaitKind kind, double amount, std::function<bool()> ready) {
    Runtime::Current().routines().Suspend(self, kind, amount, std::move(ready));
}
}  // namespace detail

}  // namespace engine
