// The receiving end of a stream: three handlers (next value, error, completion) behind a shared
// handle. Once it has completed, failed or been stopped it ignores everything that follows, so a
// source holding a stale copy can never reach a disposed subscriber.
//
// Ownership runs downstream only: a source holds its observers, an observer holds whatever it
// passes values on to, and what ends a subscription holds the observer weakly (StopHandle). A
// chain therefore lives exactly as long as its source keeps it, and never holds itself.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/rx/Disposable.h"

namespace engine {

template <class T>
class Observer {
public:
    using OnNextFn = std::function<void(const T&)>;
    using OnErrorFn = std::function<void(std::exception_ptr)>;
    using OnCompletedFn = std::function<void()>;

    Observer(OnNextFn onNext, OnErrorFn onError, OnCompletedFn onCompleted)
        : state_(std::make_shared<State>()) {
        state_->handlers = std::make_shared<Handlers>(
            Handlers{std::move(onNext), std::move(onError), std::move(onCompleted)});
    }

    void OnNext(const T& value) const {
        // The handlers are kept alive for the call: the handler may stop this observer.
        auto handlers = state_->handlers;
        if (handlers && handlers->onNext) handlers->onNext(value);
    }
    void OnError(std::exception_ptr error) const {
        auto handlers = Terminate();
        if (!handlers) return;
        if (handlers->onError) handlers->onError(error);
        state_->upstream.Dispose();
    }
    void OnCompleted() const {
        auto handlers = Terminate();
        if (!handlers) return;
        if (handlers->onCompleted) handlers->onCompleted();
        state_->upstream.Dispose();
    }

    bool IsStopped() const { return !state_->handlers; }
    // Stops without notifying and ends the subscription this observer listens through.
    void Stop() const {
        Terminate();
        state_->upstream.Dispose();
    }
    // Stops this observer if it still exists; holds it only weakly.
    Disposable StopHandle() const {
        return Disposable::Create([weak = std::weak_ptr<State>(state_)] {
            if (auto s = weak.lock()) Observer(std::move(s)).Stop();
        });
    }
    // The subscription this observer listens through; ended when the observer stops. Set after
    // subscribing: when the observer already stopped inside Subscribe it is ended at once.
    void SetUpstream(Disposable upstream) const {
        state_->upstream = std::move(upstream);
        if (IsStopped()) state_->upstream.Dispose();
    }

private:
    struct Handlers {
        OnNextFn onNext;
        OnErrorFn onError;
        OnCompletedFn onCompleted;
    };
    struct State {
        std::shared_ptr<Handlers> handlers;
        Disposable upstream;
    };

    explicit Observer(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<Handlers> Terminate() const { return std::exchange(state_->handlers, nullptr); }

    std::shared_ptr<State> state_;
};

namespace detail {
// An observer that handles values with `onNext` and passes failure and completion on to `down`:
// the shape of most operators.
template <class T, class U, class OnNext>
Observer<T> Relay(const Observer<U>& down, OnNext onNext) {
    return Observer<T>(std::move(onNext), [down](std::exception_ptr e) { down.OnError(e); },
                       [down] { down.OnCompleted(); });
}
}  // namespace detail

}  // namespace engine
