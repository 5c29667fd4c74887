// The live objects of one kind (cameras, renderers) in creation order, each with its creation
// number: an object joins when constructed and leaves when destroyed, so the list never holds
// a dangling pointer. Whether an object is active is for the reader to check.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine::render {

template <class T>
class LiveList {
public:
    // Adds the object; returns its creation number.
    static std::uint64_t Join(T* object) {
        State& s = Get();
        s.items.push_back(object);
        return s.next++;
    }
    static void Leave(T* object) { std::erase(Get().items, object); }
    static const std::vector<T*>& items() { return Get().items; }

private:
    struct State {
        std::vector<T*> items;
        std::uint64_t next = 1;
    };
    static State& Get() {
        static State state;
        return state;
    }
};

}  // namespace engine::render
