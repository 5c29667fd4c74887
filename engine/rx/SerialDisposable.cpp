// One-at-a-time disposable holder.
#include "engine/rx/SerialDisposable.h"

namespace engine {

// Swaps one held disposable for the next in a state shared with the handles from AsDisposable, so
// a handle still works after the holder is gone. Fields are updated before the old disposable is
// ended, because ending it may call back into Set or Dispose.
struct SerialDisposable::State final : IDisposable {
    Disposable current;
    bool disposed = false;

    void Set(Disposable d) {
        if (disposed) {
            d.Dispose();
            return;
        }
        Disposable previous = std::move(current);
        current = std::move(d);
        previous.Dispose();
    }
    void Dispose() override {
        if (disposed) return;
        // Set before ending the held one, so a Set called from that ending is refused.
        disposed = true;
        Disposable previous = std::move(current);
        current = Disposable();
        previous.Dispose();
    }
    bool IsDisposed() const override { return disposed; }
};

SerialDisposable::SerialDisposable() : state_(std::make_shared<State>()) {}

void SerialDisposable::Set(Disposable d) { state_->Set(std::move(d)); }
Disposable SerialDisposable::Get() const { return state_->current; }
void SerialDisposable::Dispose() { state_->Dispose(); }
bool SerialDisposable::IsDisposed() const { return state_->disposed; }
Disposable SerialDisposable::AsDisposable() const { return Disposable(state_); }

}  // namespace engine
