// The progress of an asynchronous scene load or unload: done on a later frame. A routine can
// co_await it; callbacks added with OnCompleted run when it completes (at once when it already has).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class AsyncOperation {
public:
    AsyncOperation();  // a pending operation

    bool isDone() const { return state_->done; }
    float progress() const { return state_->done ? 1.f : 0.f; }
    void OnCompleted(std::function<void()> callback) const;

    bool await_ready() const { return isDone(); }
    void await_suspend(Routine::Handle self) const;
    void await_resume() const noexcept {}

    // For the scene manager: marks the operation done and runs its callbacks (one that throws is
    // logged; the others still run).
    void Complete() const;

private:
    struct State {
        bool done = false;
        std::vector<std::function<void()>> callbacks;
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
