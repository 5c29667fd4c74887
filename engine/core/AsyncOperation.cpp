// AsyncOperation: completion flag, callbacks and awaiting.
#include "engine/core/AsyncOperation.h"

namespace engine {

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
    auto callbacks = std::move(state_->callbacks);
    for (auto& callback : callbacks) callback();
}

void AsyncOperation::await_suspend(Routine::Handle self) const {
    detail::SuspendOn(self, detail::WaitKind::Predicate, 0, [state = state_] { return state->done; });
}

}  // namespace engine
