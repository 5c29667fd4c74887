// Operators that reshape values or watch a subscription's end: Select, AsUnitObservable,
// Pairwise, Finally.
#pragma once

#include <optional>

namespace engine {

// Wraps a source so that its values arrive in another form, or so that an action follows its end.
// Nothing runs until someone subscribes, and each subscription has its own state: a copy of the
// selector, the previous value of a pair, or the pending action. AsUnitObservable is built on
// Select.
template <class T>
template <class Selector>
auto Observable<T>::Select(Selector selector) const
    -> Observable<std::decay_t<std::invoke_result_t<Selector&, const T&>>> {
    using U = std::decay_t<std::invoke_result_t<Selector&, const T&>>;
    return Observable<U>([source = *this, selector](const Observer<U>& down) {
        return source.Subscribe(
            detail::Relay<T>(down, [down, selector](const T& v) mutable { down.OnNext(selector(v)); }));
    });
}

template <class T>
Observable<Unit> Observable<T>::AsUnitObservable() const {
    return Select([](const T&) { return Unit{}; });
}

template <class T>
Observable<Pair<T>> Observable<T>::Pairwise() const {
    return Observable<Pair<T>>([source = *this](const Observer<Pair<T>>& down) {
        return source.Subscribe(detail::Relay<T>(down, [down, previous = std::optional<T>()](const T& v) mutable {
            // Stores v and takes out its predecessor in one step, before passing anything on, so a
            // value emitted from inside the handler pairs with v. The values 1, 2, 3 give (1, 2)
            // and (2, 3); the first value alone gives nothing.
            std::optional<T> before = std::exchange(previous, v);
            if (before) down.OnNext(Pair<T>{std::move(*before), v});
        }));
    });
}

template <class T>
Observable<T> Observable<T>::Finally(std::function<void()> action) const {
    return Observable<T>([source = *this, action](const Observer<T>& down) {
        // Shared by the error, completion and disposal paths, so that whichever comes first uses
        // the action up for this subscription.
        auto pending = std::make_shared<std::function<void()>>(action);
        auto runOnce = [pending] {
            // Emptied before the call, so an action that disposes its own subscription does not
            // run a second time.
            auto a = std::exchange(*pending, nullptr);
            // An empty action is skipped, and a throw is reported instead of reaching the stream.
            if (a) detail::Guarded("Finally", a);
        };
        // The subscriber hears of the end first; the action runs after it.
        Disposable upstream = source.Subscribe(Observer<T>(
            [down](const T& v) { down.OnNext(v); },
            [down, runOnce](std::exception_ptr e) {
                down.OnError(e);
                runOnce();
            },
            [down, runOnce] {
                down.OnCompleted();
                runOnce();
            }));
        // Leaving early also runs the action, after the source has been let go. After a normal
        // end, runOnce finds nothing left to run.
        return Disposable::Create([upstream, runOnce] {
            upstream.Dispose();
            runOnce();
        });
    });
}

}  // namespace engine
