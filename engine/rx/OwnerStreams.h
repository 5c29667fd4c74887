// Streams tied to an owner's life (a component or a game object): a notice when it is destroyed,
// the operator that ends a stream then, and a watched value that ends then. AddTo(owner) ends a
// subscription at the same moment: right after the owner's OnDestroy.
//
//     clicks.TakeUntilDestroy(*this).Subscribe([this] { Open(); });
//     rx::ObserveEveryValueChanged(*this, [this] { return count_; }).Subscribe(...);
#pragma once

#include <concepts>
#include <functional>

#include "engine/core/Object.h"
#include "engine/rx/FrameStreams.h"

namespace engine {

namespace detail {
// Runs `onDestroy` once when `owner` is destroyed (at once when it is already being destroyed).
// The handle drops the watch.
Disposable WatchDestroy(Object& owner, std::function<void()> onDestroy);
}  // namespace detail

namespace rx {

// One Unit, then completion, when `owner` is destroyed (at once for an owner already gone).
Observable<Unit> OnDestroyAsObservable(Object& owner);

// The watched value of `read`, checked once per frame; completes when `owner` is destroyed, and
// `read` is never called after that.
template <class Read>
    requires std::invocable<Read&>
auto ObserveEveryValueChanged(Object& owner, Read read, StreamPhase phase = StreamPhase::Update) {
    return ObserveEveryValueChanged(std::move(read), {}, phase).TakeUntilDestroy(owner);
}

}  // namespace rx

template <class T>
Observable<T> Observable<T>::TakeUntilDestroy(Object& owner) const {
    return TakeUntil(rx::OnDestroyAsObservable(owner));
}

}  // namespace engine
