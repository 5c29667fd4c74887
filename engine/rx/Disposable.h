// Disposables: what a subscription hands back so that its owner can end it. `Disposable` is a
// small shared handle; ending it twice, or ending a handle that was never set, does nothing.
#pragma once

#include <functional>
#include <memory>

namespace engine {

class Object;
class CompositeDisposable;

// Anything that holds a resource which must be released at a known moment.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
    virtual bool IsDisposed() const = 0;
};

class Disposable;

namespace detail {
// Ends `d` right after `owner` (a component or game object) is destroyed; at once when it already
// is being destroyed. Defined with the owner streams.
void DisposeWithOwner(Object& owner, Disposable d);
void AddToComposite(CompositeDisposable& group, Disposable d);
}  // namespace detail

// Gives a disposable type `AddTo`: tie it to a subscription group, or to the life of a component
// or game object.
template <class Derived>
class AddsTo {
public:
    Derived& AddTo(CompositeDisposable& group) {
        detail::AddToComposite(group, Self().AsDisposable());
        return Self();
    }
    Derived& AddTo(Object& owner) {
        detail::DisposeWithOwner(owner, Self().AsDisposable());
        return Self();
    }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
};

class Disposable : public AddsTo<Disposable> {
public:
    // An empty handle: already disposed.
    Disposable() = default;
    explicit Disposable(std::shared_ptr<IDisposable> target) : target_(std::move(target)) {}

    // Runs `action` once, on the first Dispose.
    static Disposable Create(std::function<void()> action);
    static Disposable Empty() { return Disposable(); }

    void Dispose() const {
        if (target_) target_->Dispose();
    }
    bool IsDisposed() const { return !target_ || target_->IsDisposed(); }

    Disposable AsDisposable() const { return *this; }
    friend bool operator==(const Disposable& a, const Disposable& b) { return a.target_ == b.target_; }

private:
    std::shared_ptr<IDisposable> target_;
};

}  // namespace engine
