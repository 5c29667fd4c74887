// The subscriber list behind Subject, ReactiveProperty and ReactiveCollection: delivers to a
// snapshot, so subscribers added during a delivery wait for the next value, and skips those
// stopped meanwhile. A subscriber that throws is logged; the others still get the value.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observer.h"
#include "engine/rx/StreamErrors.h"

namespace engine {

namespace detail {

template <class T>
class ObserverList {
public:
    // Adds `observer`; the handle removes it. The handle holds neither the list nor the observer.
    static Disposable Add(const std::shared_ptr<ObserverList>& list, const Observer<T>& observer) {
        const std::uint64_t id = ++list->lastId_;
        list->observers_.push_back({id, observer});
        return Disposable::Create([weak = std::weak_ptr<ObserverList>(list), id] {
            if (auto l = weak.lock()) std::erase_if(l->observers_, [id](const Entry& e) { return e.id == id; });
        });
    }

    void Next(const T& value) {
        // A copy: handlers may subscribe or unsubscribe while the value goes round.
        auto snapshot = observers_;
        for (const Entry& entry : snapshot)
            if (!entry.observer.IsStopped()) Guarded("stream subscriber", [&] { entry.observer.OnNext(value); });
    }
    void Error(std::exception_ptr error) {
        auto taken = std::exchange(observers_, {});
        for (const Entry& entry : taken) Guarded("stream error handler", [&] { entry.observer.OnError(error); });
    }
    void Completed() {
        auto taken = std::exchange(observers_, {});
        for (const Entry& entry : taken) Guarded("stream completion handler", [&] { entry.observer.OnCompleted(); });
    }
    bool Empty() const { return observers_.empty(); }

private:
    struct Entry {
        std::uint64_t id;
        Observer<T> observer;
    };
    std::vector<Entry> observers_;
    std::uint64_t lastId_ = 0;
};

}  // namespace detail

}  // namespace engine
