// A stream that code pushes values into by hand: OnNext reaches every current subscriber in
// subscription order. A subscriber added while a value is being delivered does not get that value;
// one removed meanwhile gets nothing more. After completion or failure, new subscribers hear of
// the end at once.
#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "engine/rx/Observable.h"
#include "engine/rx/ObserverList.h"

namespace engine {

template <class T>
class Subject : public IDisposable, public AddsTo<Subject<T>> {
public:
    Subject() : state_(std::make_shared<State>()) {}
    // A subject that goes away completes its subscribers: its stream has ended.
    ~Subject() override { OnCompleted(); }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) {
        if (!state_->ended) state_->list->Next(value);
    }
    void OnNext()
        requires std::same_as<T, Unit>
    {
        OnNext(Unit{});
    }
    void OnError(std::exception_ptr error) {
        if (std::exchange(state_->ended, true)) return;
        state_->error = error;
        state_->list->Error(error);
    }
    void OnCompleted() {
        if (std::exchange(state_->ended, true)) return;
        state_->list->Completed();
    }
    bool HasObservers() const { return !state_->list->Empty(); }

    // Completes the subscribers and refuses further values.
    void Dispose() override { OnCompleted(); }
    bool IsDisposed() const override { return state_->ended; }
    Disposable AsDisposable() const {
        return Disposable::Create([weak = std::weak_ptr<State>(state_)] {
            if (auto s = weak.lock(); s && !std::exchange(s->ended, true)) s->list->Completed();
        });
    }

    // The stream side; it stays valid after the Subject object is gone (it then never emits).
    Observable<T> AsObservable() const {
        return Observable<T>([weak = std::weak_ptr<State>(state_)](const Observer<T>& observer) {
            auto s = weak.lock();
            if (!s) return Disposable();
            if (s->ended) {
                if (s->error)
                    observer.OnError(s->error);
                else
                    observer.OnCompleted();
                return Disposable();
            }
            return detail::ObserverList<T>::Add(s->list, observer);
        });
    }
    operator Observable<T>() const { return AsObservable(); }

    template <class... Handlers>
    Disposable Subscribe(Handlers&&... handlers) const {
        return AsObservable().Subscribe(std::forward<Handlers>(handlers)...);
    }

private:
    struct State {
        std::shared_ptr<detail::ObserverList<T>> list = std::make_shared<detail::ObserverList<T>>();
        bool ended = false;
        std::exception_ptr error;
    };
    std::shared_ptr<State> state_;
};

}  // namespace engine
