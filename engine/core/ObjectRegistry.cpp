// Object table: slot reuse with process-wide generations.
#include "engine/core/ObjectRegistry.h"

#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"

#include <atomic>

namespace engine {

namespace {
// The counter is shared by all registries in the process, so until its 32 bits wrap, no two
// additions get the same generation, even in different registries.
std::uint32_t NextGeneration() {
    static std::atomic<std::uint32_t> counter{0};
    std::uint32_t g = ++counter;
    if (g == 0) g = ++counter;  // zero means none
    return g;
}
}  // namespace

// Takes the most recently freed slot, if there is one. The fresh generation makes ids that named
// the slot's earlier occupant fail in Resolve.
ObjectId ObjectRegistry::Add(Object& object) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.object = &object;
    slot.generation = NextGeneration();
    object.id_ = {index, slot.generation};
    return object.id_;
}

ObjectId ObjectRegistry::AddOwned(std::unique_ptr<GameObject> object) {
    ObjectId id = Add(*object);
    // Add only records the address; ownership moves into the slot once Add has made sure it
    // exists.
    slots_[id.index].owned = std::move(object);
    return id;
}

std::unique_ptr<GameObject> ObjectRegistry::Remove(ObjectId id) {
    // A null result has two meanings: the id was stale, or the object was registered without being
    // owned.
    if (!Resolve(id)) return nullptr;
    Slot& slot = slots_[id.index];
    // Ownership leaves the slot first, so the object outlives its id and dies only when the caller
    // drops the result.
    std::unique_ptr<GameObject> owned = std::move(slot.owned);
    slot.object = nullptr;
    slot.generation = 0;
    free_.push_back(id.index);
    return owned;
}

namespace detail {
Object* ResolveObject(ObjectId id) {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->objects().Resolve(id) : nullptr;
}
}  // namespace detail

}  // namespace engine
