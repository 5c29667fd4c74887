// Streams tied to a component's life: a notice when it is destroyed, the operator that ends a
// stream then, and a watched value that completes then.
//
//     clicks.TakeUntilDestroy(*this).Subscribe([this] { Open(); });
//     rx::ObserveEveryValueChanged(*this, [this] { return count_; }).Subscribe(...);
#pragma once

#include <concepts>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/rx/FrameStreams.h"

namespace engine::rx {

// One Unit, then completion, when `owner` is destroyed (at once for an owner already gone).
Observable<Unit> OnDestroyAsObservable(Component& owner);

// The watched value of Read's result; completes when `owner` is destroyed.
template <class Read>
    requires std::invocable<Read&>
auto ObserveEveryValueChanged(Component& owner, Read read, StreamPhase phase = StreamPhase::Update) {
    return ObserveEveryValueChanged(
        std::move(read),
        [owner = Handle<Component>(owner)] {
            Component* c = owner.get();
            return c && !c->IsDestroying();
        },
        phase);
}

}  // namespace engine::rx

namespace engine {

template <class T>
Observable<T> Observable<T>::TakeUntilDestroy(Component& owner) const {
    return TakeUntil(rx::OnDestroyAsObservable(owner));
}

}  // namespace engine
