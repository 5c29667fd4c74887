// Operators that let some values through: Where, Skip, SkipWhile, Take, TakeWhile, First,
// DistinctUntilChanged. Counters are updated before a value is passed on, so a subscriber that
// makes the source emit again from inside its handler cannot get more than asked for.
#pragma once

#include <optional>
#include <stdexcept>

namespace engine {

// Builds each operator as a new stream that subscribes to its source only when it is subscribed to
// itself. The counters, flags and remembered values live in the handler made for that
// subscription, so two subscribers to one Take(3) get three values each. The predicate is copied
// per subscription too, and the handlers are mutable so that it may keep state of its own.
template <class T>
template <class Predicate>
Observable<T> Observable<T>::Where(Predicate predicate) const {
    return Observable<T>([source = *this, predicate](const Observer<T>& down) {
        return source.Subscribe(detail::Relay<T>(down, [down, predicate](const T& v) mutable {
            if (predicate(v)) down.OnNext(v);
        }));
    });
}

template <class T>
Observable<T> Observable<T>::Skip(int count) const {
    return Observable<T>([source = *this, count](const Observer<T>& down) {
        return source.Subscribe(detail::Relay<T>(down, [down, remaining = count](const T& v) mutable {
            // Skip(2) on a, b, c drops a and b and passes c. A count of zero or less passes
            // everything.
            if (remaining > 0) {
                --remaining;
                return;
            }
            down.OnNext(v);
        }));
    });
}

template <class T>
template <class Predicate>
Observable<T> Observable<T>::SkipWhile(Predicate predicate) const {
    return Observable<T>([source = *this, predicate](const Observer<T>& down) {
        return source.Subscribe(
            detail::Relay<T>(down, [down, predicate, skipping = true](const T& v) mutable {
                // Once a value has failed the predicate, skipping is false and the predicate is
                // not called again.
                if (skipping && predicate(v)) return;
                skipping = false;
                down.OnNext(v);
            }));
    });
}

template <class T>
Observable<T> Observable<T>::Take(int count) const {
    return Observable<T>([source = *this, count](const Observer<T>& down) {
        // Nothing was asked for, so it completes without subscribing to the source.
        if (count <= 0) {
            down.OnCompleted();
            return Disposable();
        }
        return source.Subscribe(detail::Relay<T>(down, [down, remaining = count](const T& v) mutable {
            // Stops a value emitted from inside the handler of the last one, before the completion
            // below is sent.
            if (remaining <= 0) return;
            // With Take(2) the first value leaves 1 and the second leaves 0, so the second is
            // passed on and then completes the stream.
            const bool last = --remaining == 0;
            down.OnNext(v);
            if (last) down.OnCompleted();
        }));
    });
}

template <class T>
template <class Predicate>
Observable<T> Observable<T>::TakeWhile(Predicate predicate) const {
    return Observable<T>([source = *this, predicate](const Observer<T>& down) {
        return source.Subscribe(detail::Relay<T>(down, [down, predicate](const T& v) mutable {
            // The first value that fails is not passed on; it only ends the stream.
            if (predicate(v))
                down.OnNext(v);
            else
                down.OnCompleted();
        }));
    });
}

template <class T>
Observable<T> Observable<T>::First() const {
    return Observable<T>([source = *this](const Observer<T>& down) {
        // Shared because the value handler and the completion handler both need it.
        auto taken = std::make_shared<bool>(false);
        return source.Subscribe(Observer<T>(
            [down, taken](const T& v) {
                if (std::exchange(*taken, true)) return;
                down.OnNext(v);
                down.OnCompleted();
            },
            [down](std::exception_ptr e) { down.OnError(e); },
            [down, taken] {
                // An empty stream is an error here, while a completion that follows the first
                // value is ignored.
                if (!*taken)
                    down.OnError(std::make_exception_ptr(std::runtime_error("First: the stream ended without a value")));
            }));
    });
}

template <class T>
template <class Predicate>
Observable<T> Observable<T>::First(Predicate predicate) const {
    // A stream in which nothing matches therefore fails with the same error as an empty one.
    return Where(std::move(predicate)).First();
}

template <class T>
Observable<T> Observable<T>::DistinctUntilChanged() const {
    return Observable<T>([source = *this](const Observer<T>& down) {
        return source.Subscribe(detail::Relay<T>(down, [down, last = std::optional<T>()](const T& v) mutable {
            // Compares with the last value passed on, not with all earlier ones: 1, 1, 2, 1 gives
            // 1, 2, 1. The first value passes because last is still empty.
            if (last && *last == v) return;
            last = v;
            down.OnNext(v);
        }));
    });
}

}  // namespace engine
