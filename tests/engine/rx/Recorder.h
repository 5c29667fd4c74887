// Records what a stream delivers, for stream tests.
#pragma once

#include <exception>
#include <vector>

#include "engine/rx/Observable.h"

namespace engine::testing {

// Collects what a stream delivers so that tests can compare it afterwards. The handlers point at
// the recorder, so it must outlive the subscription and not move.
template <class T>
struct Recorder {
    std::vector<T> values;
    // A count, not a flag, so tests can detect a second completion.
    int completions = 0;
    std::exception_ptr error;

    Disposable Listen(const Observable<T>& stream) {
        return stream.Subscribe([this](const T& v) { values.push_back(v); },
                                [this](std::exception_ptr e) { error = e; }, [this] { ++completions; });
    }
    bool Completed() const { return completions > 0; }
};

}  // namespace engine::testing
