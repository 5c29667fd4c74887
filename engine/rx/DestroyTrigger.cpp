// Owner-destruction notices for streams.
#include "engine/rx/DestroyTrigger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/rx/FrameScheduler.h"
#include "engine/rx/StreamErrors.h"

namespace engine {
namespace {
// Runs callbacks when a component or its game object goes. Watch stores them in one trigger per
// game object, which On finds or creates. They fire from FireAll when the trigger itself is
// destroyed, or from the end-of-frame CheckOwners when only the watched component is.
bool Gone(const Handle<Component>& owner) {
    Component* c = owner.get();
    return !c || c->IsDestroying();
}
}  // namespace

DestroyTrigger::~DestroyTrigger() {
    // Also covers an object destroyed before it was ever awake (no OnDestroy then).
    ownerCheck_.Dispose();
    // After OnDestroy has emptied the list, this finds nothing to repeat.
    FireAll();
}

void DestroyTrigger::OnDestroy() { FireAll(); }

DestroyTrigger& DestroyTrigger::On(GameObject& object) {
    if (auto* trigger = object.GetComponent<DestroyTrigger>()) return *trigger;
    auto& trigger = object.AddComponent<DestroyTrigger>();
    // Holds a handle, so a pass that runs after the trigger is gone does nothing.
    trigger.ownerCheck_ = FrameScheduler::Main().EveryFrame(StreamPhase::EndOfFrame, [self = Handle<DestroyTrigger>(trigger)] {
        if (auto* t = self.get()) t->CheckOwners();
    });
    return trigger;
}

Disposable DestroyTrigger::Watch(Component& owner, std::function<void()> onDestroy) {
    if (Gone(Handle<Component>(owner)) || owner.gameObject().IsDestroying()) {
        detail::Guarded("destroy notice", onDestroy);
        return Disposable();
    }
    DestroyTrigger& trigger = On(owner.gameObject());
    // Watches are dropped by id because positions in the vector shift as others are erased.
    const std::uint64_t id = ++trigger.lastId_;
    trigger.watchers_.push_back({id, Handle<Component>(owner), std::move(onDestroy)});
    return Disposable::Create([self = Handle<DestroyTrigger>(trigger), id] {
        if (auto* t = self.get()) std::erase_if(t->watchers_, [id](const Watcher& w) { return w.id == id; });
    });
}

void DestroyTrigger::CheckOwners() {
    // Collected first and run after the loop, since a notice may change watchers_ and invalidate
    // the iterator.
    std::vector<Watcher> gone;
    for (auto it = watchers_.begin(); it != watchers_.end();) {
        if (Gone(it->owner)) {
            gone.push_back(std::move(*it));
            it = watchers_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& w : gone) detail::Guarded("destroy notice", w.onDestroy);
}

void DestroyTrigger::FireAll() {
    // Taken out first: a notice may start or drop other watches.
    auto taken = std::exchange(watchers_, {});
    for (auto& w : taken) detail::Guarded("destroy notice", w.onDestroy);
}

}  // namespace engine
