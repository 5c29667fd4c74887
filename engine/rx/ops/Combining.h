// Operators over several streams: Merge, TakeUntil, CombineLatest, Switch, and the free forms
// engine::rx::Merge and engine::rx::CombineLatest.
#pragma once

#include <optional>
#include <vector>

namespace engine {
namespace rx {

// Every value of every source, in arrival order; completes when all sources have completed.
template <class T>
Observable<T> Merge(std::vector<Observable<T>> sources) {
    return Observable<T>([sources](const Observer<T>& down) {
        if (sources.empty()) {
            down.OnCompleted();
            return Disposable();
        }
        auto running = std::make_shared<std::size_t>(sources.size());
        std::vector<Disposable> subscriptions;
        subscriptions.reserve(sources.size());
        for (const auto& source : sources) {
            subscriptions.push_back(source.Subscribe(Observer<T>(
                [down](const T& v) { down.OnNext(v); }, [down](std::exception_ptr e) { down.OnError(e); },
                [down, running] {
                    if (--*running == 0) down.OnCompleted();
                })));
        }
        return Disposable::Create([subscriptions] {
            for (const auto& s : subscriptions) s.Dispose();
        });
    });
}

template <class T, class... More>
Observable<T> Merge(const Observable<T>& first, const More&... more) {
    return Merge(std::vector<Observable<T>>{first, Observable<T>(more)...});
}

// selector(a, b) with the latest value of each, once both have one; completes when both have
// completed, or at once when one completes without ever having had a value.
template <class A, class B, class Selector>
auto CombineLatest(const Observable<A>& a, const Observable<B>& b, Selector selector)
    -> Observable<std::decay_t<std::invoke_result_t<Selector&, const A&, const B&>>> {
    using R = std::decay_t<std::invoke_result_t<Selector&, const A&, const B&>>;
    return Observable<R>([a, b, selector](const Observer<R>& down) {
        struct State {
            std::optional<A> latestA;
            std::optional<B> latestB;
            bool doneA = false;
            bool doneB = false;
            Selector selector;
        };
        auto state = std::make_shared<State>(State{{}, {}, false, false, selector});
        auto emit = [down, state] {
            if (state->latestA && state->latestB) down.OnNext(state->selector(*state->latestA, *state->latestB));
        };
        auto onError = [down](std::exception_ptr e) { down.OnError(e); };
        Disposable first = a.Subscribe(Observer<A>(
            [state, emit](const A& v) {
                state->latestA = v;
                emit();
            },
            onError,
            [down, state] {
                state->doneA = true;
                if (!state->latestA || state->doneB) down.OnCompleted();
            }));
        Disposable second = b.Subscribe(Observer<B>(
            [state, emit](const B& v) {
                state->latestB = v;
                emit();
            },
            onError,
            [down, state] {
                state->doneB = true;
                if (!state->latestB || state->doneA) down.OnCompleted();
            }));
        return Disposable::Create([first, second] {
            first.Dispose();
            second.Dispose();
        });
    });
}

// Follows the latest inner stream: a new inner stream ends the previous one. Completes when the
// outer stream and the latest inner stream have both completed.
template <class T>
Observable<T> Switch(const Observable<Observable<T>>& sources) {
    return Observable<T>([sources](const Observer<T>& down) {
        struct State {
            Disposable inner;
            std::uint64_t latest = 0;
            bool innerRunning = false;
            bool outerDone = false;
        };
        auto state = std::make_shared<State>();
        Disposable outer = sources.Subscribe(Observer<Observable<T>>(
            [down, state](const Observable<T>& next) {
                // The previous inner stream ends before the next one starts, so a stream that emits
                // inside Subscribe is never overlapped by its predecessor.
                std::exchange(state->inner, Disposable()).Dispose();
                const std::uint64_t id = ++state->latest;
                state->innerRunning = true;
                Disposable inner = next.Subscribe(Observer<T>(
                    [down](const T& v) { down.OnNext(v); }, [down](std::exception_ptr e) { down.OnError(e); },
                    [down, state, id] {
                        if (id != state->latest) return;
                        state->innerRunning = false;
                        if (state->outerDone) down.OnCompleted();
                    }));
                if (id == state->latest)
                    state->inner = inner;
                else
                    inner.Dispose();
            },
            [down](std::exception_ptr e) { down.OnError(e); },
            [down, state] {
                state->outerDone = true;
                if (!state->innerRunning) down.OnCompleted();
            }));
        return Disposable::Create([outer, state] {
            outer.Dispose();
            std::exchange(state->inner, Disposable()).Dispose();
        });
    });
}

}  // namespace rx

template <class T>
Observable<T> Observable<T>::Merge(const Observable<T>& other) const {
    return rx::Merge(std::vector<Observable<T>>{*this, other});
}

template <class T>
template <class U>
Observable<T> Observable<T>::TakeUntil(const Observable<U>& other) const {
    return Observable<T>([source = *this, other](const Observer<T>& down) {
        // The stopper is subscribed first: when it has already fired, the source is never started.
        Disposable stopper = other.Subscribe(Observer<U>([down](const U&) { down.OnCompleted(); },
                                                         [down](std::exception_ptr e) { down.OnError(e); }, [] {}));
        if (down.IsStopped()) return stopper;
        Disposable upstream = source.Subscribe(down);
        return Disposable::Create([stopper, upstream] {
            stopper.Dispose();
            upstream.Dispose();
        });
    });
}

template <class T>
template <class U, class Selector>
auto Observable<T>::CombineLatest(const Observable<U>& other, Selector selector) const
    -> Observable<std::decay_t<std::invoke_result_t<Selector&, const T&, const U&>>> {
    return rx::CombineLatest(*this, other, std::move(selector));
}

template <class T>
auto Observable<T>::Switch() const
    requires detail::ObservableType<T>
{
    return rx::Switch(*this);
}

}  // namespace engine
