// Streams tied to a component's life.
#include "engine/rx/ComponentStreams.h"

#include "engine/rx/DestroyTrigger.h"

namespace engine {

namespace detail {
// Ties disposables and destruction notices to a component through DestroyTrigger::Watch.
void DisposeWithComponent(Component& owner, Disposable d) {
    DestroyTrigger::Watch(owner, [d] { d.Dispose(); });
}
}  // namespace detail

namespace rx {

Observable<Unit> OnDestroyAsObservable(Component& owner) {
    return Observable<Unit>([owner = Handle<Component>(owner)](const Observer<Unit>& down) {
        auto notify = [down] {
            down.OnNext(Unit{});
            down.OnCompleted();
        };
        // The owner is looked up at subscription, not when the stream is made, so a late
        // subscriber to a gone owner gets its notice at once.
        Component* c = owner.get();
        if (!c) {
            notify();
            return Disposable();
        }
        return DestroyTrigger::Watch(*c, notify);
    });
}

}  // namespace rx
}  // namespace engine
