// Subscription groups.
#include "engine/rx/CompositeDisposable.h"

#include <algorithm>

namespace engine {

struct CompositeDisposable::State final : IDisposable {
    std::vector<Disposable> members;
    bool disposed = false;

    // Members are taken out before they are ended: ending one may add to or clear this group.
    void EndAll() {
        auto taken = std::move(members);
        members.clear();
        for (auto& d : taken) d.Dispose();
    }
    void Dispose() override {
        disposed = true;
        EndAll();
    }
    bool IsDisposed() const override { return disposed; }
};

namespace detail {
void AddToComposite(CompositeDisposable& group, Disposable d) { group.Add(std::move(d)); }
}  // namespace detail

CompositeDisposable::CompositeDisposable() : state_(std::make_shared<State>()) {}

void CompositeDisposable::Add(Disposable d) {
    if (state_->disposed) {
        d.Dispose();
        return;
    }
    // Ended members are dropped here so a long-lived group does not grow without bound.
    std::erase_if(state_->members, [](const Disposable& m) { return m.IsDisposed(); });
    state_->members.push_back(std::move(d));
}

bool CompositeDisposable::Remove(const Disposable& d) {
    auto& members = state_->members;
    auto it = std::find(members.begin(), members.end(), d);
    if (it == members.end()) return false;
    Disposable taken = *it;
    members.erase(it);
    taken.Dispose();
    return true;
}

void CompositeDisposable::Clear() { state_->EndAll(); }
void CompositeDisposable::Dispose() { state_->Dispose(); }
bool CompositeDisposable::IsDisposed() const { return state_->disposed; }

std::size_t CompositeDisposable::Count() const {
    return static_cast<std::size_t>(std::count_if(state_->members.begin(), state_->members.end(),
                                                  [](const Disposable& m) { return !m.IsDisposed(); }));
}

Disposable CompositeDisposable::AsDisposable() const { return Disposable(state_); }

}  // namespace engine
