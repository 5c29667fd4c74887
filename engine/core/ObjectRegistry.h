// The runtime's object table: maps object ids to live objects and owns every game object.
// Components are owned by their game object; the table only knows where they are.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

class ObjectRegistry {
public:
    ObjectId Add(Object& object);
    ObjectId AddOwned(std::unique_ptr<GameObject> object);
    Object* Resolve(ObjectId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    // Forgets the id; hands back the game object when the table owned it.
    std::unique_ptr<GameObject> Remove(ObjectId id);
    std::size_t liveCount() const { return slots_.size() - free_.size(); }

private:
    struct Slot {
        Object* object = nullptr;
        std::unique_ptr<GameObject> owned;
        std::uint32_t generation = 0;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
