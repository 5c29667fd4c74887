// AsyncOperation: completion flag, callbacks and awaiting.
#include "engine/core/AsyncOperation.h"

#include <exception>
#include <string>

#include "engine/base/Log.h"

namespace engine {

// Copies of an operation share this state, so completing one completes them all; it is also why
// const methods can change it.
AsyncOperation::AsyncOperation() : state_(std::make_shared<State>()) {}

void AsyncOperation::OnCompleted(std::function<void()> callback) const {
    if (state_->done)
        callback();
    else
        state_->callbacks.push_back(std::move(callback));
}

void AsyncOperation::Complete() const {
    if (state_->done) return;
    state_->done = true;
    // The list is moved out after `done` is set, so a callback that calls OnCompleted runs its new
    // callback at once and cannot alter the list being walked.
    auto callbacks = std::move(state_->callbacks);
    for (auto& callback : callbacks) {
        try {
            callback();
        } catch (const std::exception& e) {
            Log::Error(std::string("a scene operation's completion callback failed: ") + e.what());
        }
    }
}

void AsyncOperation::await_suspend(Routine::Handle self) const {
    // The predicate holds its own shared pointer, so the state outlives this object while the
    // routine waits.
    detail::SuspendOn(self, detail::WaitKind::Predicate, 0, [state = state_] { return state->done; });
}

}  // namespace engine
