// Component: enabling, routines and message receivers.
#include "engine/core/Component.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

Component::~Component() = default;

// This and the accessors below read through `gameObject_`, which must be set before they are
// called.
Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

// Needs both the component's own flag and an object active in the hierarchy.
bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (dynamic_cast<Transform*>(this)) return;  // a transform is always on
    if (enabled_ == enabled) return;
    // The flag changes before the lifecycle call, so code run from there already sees the new
    // value. Setting the same value again returned above and calls nothing.
    enabled_ = enabled;
    if (enabled)
        Lifecycle::Activate(*this);
    else
        Lifecycle::Deactivate(*this);
}

Coroutine Component::StartCoroutine(Routine routine) {
    return Runtime::Current().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(Coroutine handle) {
    RoutineScheduler& routines = Runtime::Current().routines();
    // A handle whose routine belongs to another component is ignored, so a component stops only
    // its own routines through this method.
    if (routines.OwnerOf(handle) == instanceId()) routines.Stop(handle);
}

void Component::StopAllCoroutines() { Runtime::Current().routines().StopAllOf(*this); }

// Keeps one receiver per method name: registering a name again replaces the old receiver in its
// place, and a new name goes to the end.
void Component::RegisterMessageReceiver(std::string method, MessageReceiver receiver) {
    for (auto& entry : receivers_)
        if (entry.first == method) {
            entry.second = std::move(receiver);
            return;
        }
    receivers_.emplace_back(std::move(method), std::move(receiver));
}

// Exact, case-sensitive match by linear search.
bool Component::HasMessageReceiver(std::string_view method) const {
    for (auto& entry : receivers_)
        if (entry.first == method) return true;
    return false;
}

}  // namespace engine
