// A list that can be watched: additions, removals, replacements, clearing and the count each have
// their own stream. A change reports its own event first, then the new count.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/Subject.h"

namespace engine {

// Keeps items in a vector and turns changes to it into events. A mutator alters the vector first
// and then pushes to its subject, so a handler that reads the list already sees the change. Add
// goes through Insert and Remove through RemoveAt, which leaves the index checks and the reporting
// in one place each. The vector and the five subjects are independent: ending the streams does not
// freeze the items.
template <class T>
struct CollectionAddEvent {
    std::size_t index;
    T value;
};
// index is where the item stood before the removal; items behind it have already moved down by one
// when handlers run.
template <class T>
struct CollectionRemoveEvent {
    std::size_t index;
    T value;
};
template <class T>
struct CollectionReplaceEvent {
    std::size_t index;
    T oldValue;
    T newValue;
};

template <class T>
class ReactiveCollection : public IDisposable, public AddsTo<ReactiveCollection<T>> {
public:
    ReactiveCollection() = default;
    explicit ReactiveCollection(std::vector<T> items) : items_(std::move(items)) {}
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    std::size_t Count() const { return items_.size(); }
    // A bad index throws std::out_of_range, because at() checks it. The reference is good only
    // until the list next changes.
    const T& operator[](std::size_t index) const { return items_.at(index); }
    // Adding or removing during a loop over the list, even from a handler, can invalidate these
    // iterators.
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const std::vector<T>& Items() const { return items_; }

    void Add(T value) { Insert(items_.size(), std::move(value)); }
    void Insert(std::size_t index, T value) {
        // An index equal to the size is allowed and appends: with 3 items, 3 is valid and 4 throws
        // before anything has changed.
        if (index > items_.size()) throw std::out_of_range("ReactiveCollection::Insert at " + std::to_string(index));
        // Inserted as a copy, because the event below takes the original by move.
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), value);
        add_.OnNext({index, std::move(value)});
        countChanged_.OnNext(static_cast<int>(items_.size()));
    }
    // Removes the first equal item; false when there is none.
    bool Remove(const T& value) {
        auto it = std::find(items_.begin(), items_.end(), value);
        if (it == items_.end()) return false;
        RemoveAt(static_cast<std::size_t>(it - items_.begin()));
        return true;
    }
    void RemoveAt(std::size_t index) {
        CheckIndex(index, "RemoveAt");
        // Moved out before the erase destroys the slot, so the event can carry the removed value.
        T removed = std::move(items_[index]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        remove_.OnNext({index, std::move(removed)});
        countChanged_.OnNext(static_cast<int>(items_.size()));
    }
    // Reports even when the new value equals the old one. The size stays the same, so there is no
    // count event.
    void SetItem(std::size_t index, T value) {
        CheckIndex(index, "SetItem");
        T old = std::exchange(items_[index], value);
        replace_.OnNext({index, std::move(old), std::move(value)});
    }
    void Clear() {
        // Must be read before clearing. An empty list still sends the reset event, but no count
        // event.
        const bool hadItems = !items_.empty();
        items_.clear();
        reset_.OnNext();
        if (hadItems) countChanged_.OnNext(0);
    }

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return add_.AsObservable(); }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return remove_.AsObservable(); }
    Observable<CollectionReplaceEvent<T>> ObserveReplace() const { return replace_.AsObservable(); }
    Observable<int> ObserveCountChanged() const { return countChanged_.AsObservable(); }
    Observable<Unit> ObserveReset() const { return reset_.AsObservable(); }

    // Completes every stream of the collection; the items stay.
    void Dispose() override {
        // An ended subject ignores OnNext, so later changes to the items go unreported.
        add_.OnCompleted();
        remove_.OnCompleted();
        replace_.OnCompleted();
        countChanged_.OnCompleted();
        reset_.OnCompleted();
    }
    // Dispose ends the five subjects together, so add_ answers for the rest.
    bool IsDisposed() const override { return add_.IsDisposed(); }
    // The parts refer to the subjects' states weakly, so this handle does not keep them alive and
    // does nothing once they are gone.
    Disposable AsDisposable() const {
        return Disposable::Create([parts = std::vector<Disposable>{add_.AsDisposable(), remove_.AsDisposable(),
                                                                  replace_.AsDisposable(), countChanged_.AsDisposable(),
                                                                  reset_.AsDisposable()}] {
            for (const auto& p : parts) p.Dispose();
        });
    }

private:
    void CheckIndex(std::size_t index, const char* what) const {
        // Stricter than Insert: an index equal to the size is refused, since no item is there.
        if (index >= items_.size())
            throw std::out_of_range(std::string("ReactiveCollection::") + what + " at " + std::to_string(index) +
                                    " of " + std::to_string(items_.size()));
    }

    std::vector<T> items_;
    Subject<CollectionAddEvent<T>> add_;
    Subject<CollectionRemoveEvent<T>> remove_;
    Subject<CollectionReplaceEvent<T>> replace_;
    Subject<int> countChanged_;
    Subject<Unit> reset_;
};

}  // namespace engine
