// A subscription group: ends all its members together. Clear() ends them and keeps the group
// usable (a screen rebuilding its connections); Dispose() ends them for good, and anything added
// afterwards is ended at once.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/rx/Disposable.h"

namespace engine {

class CompositeDisposable : public IDisposable, public AddsTo<CompositeDisposable> {
public:
    CompositeDisposable();
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    void Add(Disposable d);
    // Ends `d` and drops it from the group; false when it was not a member.
    bool Remove(const Disposable& d);
    void Clear();
    void Dispose() override;
    bool IsDisposed() const override;
    std::size_t Count() const;

    // A handle that disposes this group; it stays valid after the group object itself is gone.
    Disposable AsDisposable() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace engine
