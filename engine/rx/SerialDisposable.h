// Holds one disposable at a time: setting a new one ends the previous one (a restarted timer).
// Once disposed, anything set is ended at once.
#pragma once

#include <memory>

#include "engine/rx/Disposable.h"

namespace engine {

class SerialDisposable : public IDisposable, public AddsTo<SerialDisposable> {
public:
    SerialDisposable();
    SerialDisposable(const SerialDisposable&) = delete;
    SerialDisposable& operator=(const SerialDisposable&) = delete;

    void Set(Disposable d);
    Disposable Get() const;
    void Dispose() override;
    bool IsDisposed() const override;

    Disposable AsDisposable() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace engine
