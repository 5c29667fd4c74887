// A stream of values over time. Observable<T> is a cheap value: copying it copies the recipe, and
// every Subscribe runs the recipe anew for that subscriber. A subscription lasts until it is
// disposed or the stream completes or fails; what Subscribe returns ends it early.
//
//     button.OnClickAsObservable().ThrottleFirst(0.3).Subscribe([this] { OpenShop(); }).AddTo(*this);
//
// Operators are members; the factories that start a stream (Timer, Interval, EveryUpdate, Merge,
// CombineLatest...) are in namespace engine::rx. Streams live on the main thread only.
#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/rx/FrameScheduler.h"
#include "engine/rx/Observer.h"
#include "engine/rx/StreamErrors.h"
#include "engine/rx/Unit.h"

namespace engine {

class Object;

template <class T>
class Observable;

// Two neighbouring values of a stream (Pairwise).
template <class T>
struct Pair {
    T previous;
    T current;
    friend bool operator==(const Pair&, const Pair&) = default;
};

namespace detail {
template <class T>
struct ObservableValue {
    static constexpr bool isObservable = false;
};
template <class T>
struct ObservableValue<Observable<T>> {
    static constexpr bool isObservable = true;
    using type = T;
};
template <class T>
concept ObservableType = ObservableValue<std::decay_t<T>>::isObservable;

// Calls a value handler; a handler that takes no argument is fine for "it happened" streams.
template <class F, class T>
void CallWithValue(F& f, const T& value) {
    if constexpr (std::is_invocable_v<F&, const T&>)
        f(value);
    else
        f();
}
}  // namespace detail

template <class T>
class Observable {
public:
    using value_type = T;
    using SubscribeFn = std::function<Disposable(const Observer<T>&)>;

    // A stream that never emits.
    Observable() : subscribe_([](const Observer<T>&) { return Disposable(); }) {}
    explicit Observable(SubscribeFn subscribe) : subscribe_(std::move(subscribe)) {}

    // Builds a stream from a function that starts one subscription: it gets the observer to feed
    // and returns what ends the subscription.
    static Observable Create(SubscribeFn subscribe) { return Observable(std::move(subscribe)); }

    Disposable Subscribe(const Observer<T>& observer) const {
        // A private observer sits between the source and the subscriber so that disposing stops
        // delivery even while the source still holds a copy (say, mid-emission).
        Observer<T> sink([observer](const T& v) { observer.OnNext(v); },
                         [observer](std::exception_ptr e) { observer.OnError(e); },
                         [observer] { observer.OnCompleted(); });
        sink.SetUpstream(subscribe_(sink));
        return sink.StopHandle();
    }

    Disposable Subscribe() const {
        return Subscribe([](const T&) {});
    }

    template <class OnNext>
        requires(!std::same_as<std::decay_t<OnNext>, Observer<T>>)
    Disposable Subscribe(OnNext onNext) const {
        return Subscribe(std::move(onNext), [] {});
    }

    template <class OnNext, class OnCompleted>
    Disposable Subscribe(OnNext onNext, OnCompleted onCompleted) const {
        return Subscribe(
            std::move(onNext),
            [](std::exception_ptr e) { detail::ReportStreamError("stream error without a handler", e); },
            std::move(onCompleted));
    }

    // The handlers are the subscriber's own code: a throw there is logged and the stream goes on.
    template <class OnNext, class OnError, class OnCompleted>
    Disposable Subscribe(OnNext onNext, OnError onError, OnCompleted onCompleted) const {
        return Subscribe(Observer<T>(
            [f = std::move(onNext)](const T& v) mutable {
                detail::Guarded("stream subscriber", [&] { detail::CallWithValue(f, v); });
            },
            [f = std::move(onError)](std::exception_ptr e) mutable {
                detail::Guarded("stream error handler", [&] { f(e); });
            },
            [f = std::move(onCompleted)]() mutable { detail::Guarded("stream completion handler", f); }));
    }

    // ---- filtering (ops/Filtering.h)
    template <class Predicate>
    Observable Where(Predicate predicate) const;
    Observable Skip(int count) const;
    template <class Predicate>
    Observable SkipWhile(Predicate predicate) const;
    Observable Take(int count) const;
    template <class Predicate>
    Observable TakeWhile(Predicate predicate) const;
    // The first value, then completion; a stream that completes empty fails instead.
    Observable First() const;
    template <class Predicate>
    Observable First(Predicate predicate) const;
    Observable DistinctUntilChanged() const;

    // ---- shaping (ops/Shaping.h)
    template <class Selector>
    auto Select(Selector selector) const
        -> Observable<std::decay_t<std::invoke_result_t<Selector&, const T&>>>;
    Observable<Unit> AsUnitObservable() const;
    Observable<Pair<T>> Pairwise() const;
    // Runs `action` once when the subscription ends: completion, failure or disposal.
    Observable Finally(std::function<void()> action) const;

    // ---- combining (ops/Combining.h)
    Observable Merge(const Observable& other) const;
    template <class U>
    Observable TakeUntil(const Observable<U>& other) const;
    // Ends when `owner` (a component or game object) is destroyed; include
    // engine/rx/OwnerStreams.h to use it.
    Observable TakeUntilDestroy(Object& owner) const;
    template <class U, class Selector>
    auto CombineLatest(const Observable<U>& other, Selector selector) const
        -> Observable<std::decay_t<std::invoke_result_t<Selector&, const T&, const U&>>>;
    // For a stream of streams: follows the latest inner stream, dropping the one before.
    auto Switch() const
        requires detail::ObservableType<T>;

    // ---- frame-clock timing (ops/Timing.h). Seconds are scaled game time unless told otherwise.
    Observable Delay(double seconds, StreamTime time = StreamTime::Scaled) const;
    Observable DelaySubscription(double seconds, StreamTime time = StreamTime::Scaled) const;
    // The first value of each window passes; the rest of the window is dropped.
    Observable ThrottleFirst(double seconds, StreamTime time = StreamTime::Scaled) const;
    // The last value passes once the stream has been quiet for `seconds`.
    Observable Throttle(double seconds, StreamTime time = StreamTime::Scaled) const;
    // Values collected until `frames` frames after the first one, delivered in `phase`.
    Observable<std::vector<T>> BatchFrame(int frames = 0, StreamPhase phase = StreamPhase::EndOfFrame) const;
    // Values collected until the stream has been quiet for `seconds`, then delivered together.
    Observable<std::vector<T>> BufferUntilQuiet(double seconds, StreamTime time = StreamTime::Scaled) const;

private:
    SubscribeFn subscribe_;
};

}  // namespace engine

#include "engine/rx/ops/Filtering.h"
#include "engine/rx/ops/Shaping.h"
#include "engine/rx/ops/Combining.h"
#include "engine/rx/ops/Timing.h"
