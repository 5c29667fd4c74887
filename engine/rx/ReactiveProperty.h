// A value that can be watched: each new subscriber gets the current value at once, then every
// change. Setting an equal value notifies nobody unless forced (SetValueAndForceNotify). When the
// property is disposed or goes away its subscribers complete.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/rx/Subject.h"

namespace engine {

template <class T>
class ReadOnlyReactiveProperty;

namespace detail {

template <class T>
struct PropertyState {
    explicit PropertyState(T initial) : value(std::move(initial)) {}
    T value;
    std::shared_ptr<ObserverList<T>> list = std::make_shared<ObserverList<T>>();
    bool disposed = false;

    void Dispose() {
        if (std::exchange(disposed, true)) return;
        list->Completed();
    }

    static Observable<T> Stream(const std::shared_ptr<PropertyState>& state) {
        return Observable<T>([weak = std::weak_ptr<PropertyState>(state)](const Observer<T>& observer) {
            auto s = weak.lock();
            if (!s || s->disposed) {
                observer.OnCompleted();
                return Disposable();
            }
            // Listed first, so a change made by the subscriber's own first handler reaches it too.
            Disposable subscription = ObserverList<T>::Add(s->list, observer);
            T current = s->value;
            Guarded("stream subscriber", [&] { observer.OnNext(current); });
            return subscription;
        });
    }
};

}  // namespace detail

template <class T>
class ReactiveProperty : public IDisposable, public AddsTo<ReactiveProperty<T>> {
public:
    ReactiveProperty()
        requires std::default_initializable<T>
        : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial) : state_(std::make_shared<State>(std::move(initial))) {}
    ~ReactiveProperty() override { state_->Dispose(); }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return state_->value; }

    // Notifies only when the value differs (types without == always notify).
    void SetValue(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (state_->value == value) return;
        }
        SetValueAndForceNotify(std::move(value));
    }
    void SetValueAndForceNotify(T value) {
        state_->value = std::move(value);
        if (state_->disposed) return;
        T current = state_->value;  // a handler may set the property again
        state_->list->Next(current);
    }

    bool HasObservers() const { return !state_->list->Empty(); }

    void Dispose() override { state_->Dispose(); }
    bool IsDisposed() const override { return state_->disposed; }
    Disposable AsDisposable() const {
        return Disposable::Create([weak = std::weak_ptr<State>(state_)] {
            if (auto s = weak.lock()) s->Dispose();
        });
    }

    Observable<T> AsObservable() const { return State::Stream(state_); }
    operator Observable<T>() const { return AsObservable(); }
    ReadOnlyReactiveProperty<T> AsReadOnly() const { return ReadOnlyReactiveProperty<T>(state_); }

    template <class... Handlers>
    Disposable Subscribe(Handlers&&... handlers) const {
        return AsObservable().Subscribe(std::forward<Handlers>(handlers)...);
    }

private:
    using State = detail::PropertyState<T>;
    std::shared_ptr<State> state_;
};

// A view of a ReactiveProperty for code that may watch but not set it.
template <class T>
class ReadOnlyReactiveProperty {
public:
    const T& Value() const { return state_->value; }
    Observable<T> AsObservable() const { return detail::PropertyState<T>::Stream(state_); }
    operator Observable<T>() const { return AsObservable(); }

    template <class... Handlers>
    Disposable Subscribe(Handlers&&... handlers) const {
        return AsObservable().Subscribe(std::forward<Handlers>(handlers)...);
    }

private:
    friend class ReactiveProperty<T>;
    explicit ReadOnlyReactiveProperty(std::shared_ptr<detail::PropertyState<T>> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::PropertyState<T>> state_;
};

}  // namespace engine
