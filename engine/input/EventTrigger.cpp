// Event trigger: callbacks per pointer event type.
#include "engine/input/EventTrigger.h"

namespace engine {

// Stores callbacks under increasing ids and runs those matching an event's type in the order they
// were added.
int EventTrigger::Add(Type type, Callback callback) {
    entries_.push_back({++nextId_, type, std::move(callback)});
    return nextId_;
}

void EventTrigger::Remove(int id) { std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }); }

void EventTrigger::Fire(Type type, PointerEventData& e) {
    // Callbacks may add or remove entries, so the loop uses a copy; such changes count from the
    // next Fire.
    auto snapshot = entries_;
    for (auto& entry : snapshot)
        if (entry.type == type) entry.callback(e);
}

}  // namespace engine
