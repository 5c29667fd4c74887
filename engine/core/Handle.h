// Weak handle to a game object or component: a small value holding the object's id. Once the
// object is destroyed the handle reads as none everywhere, instead of dangling.
#pragma once

#include <stdexcept>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
// The live object with this id in the current runtime, or null.
Object* ResolveObject(ObjectId id);
}  // namespace detail

// Thrown when a none handle is dereferenced (a bug in the caller).
struct MissingObjectError : std::logic_error {
    using std::logic_error::logic_error;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT: reads like a null pointer
    Handle(T* object) : id_(object ? object->instanceId() : ObjectId{}) {}  // NOLINT
    Handle(T& object) : id_(object.instanceId()) {}                         // NOLINT
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Handle(const Handle<U>& other) : id_(other.id()) {}  // NOLINT: upcast

    // The object, or null once it has been destroyed.
    T* get() const { return id_ ? static_cast<T*>(detail::ResolveObject(id_)) : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }

    // Handles compare by what they point at now: two destroyed objects are both none.
    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

private:
    T& Checked() const {
        T* object = get();
        if (!object) throw MissingObjectError("the object behind this handle has been destroyed");
        return *object;
    }
    ObjectId id_;
};

}  // namespace engine
