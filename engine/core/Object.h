// Base of everything that lives in the scene graph (game objects and components): a
// generation-checked id, and the engine-wide operations on objects: Destroy (end of frame),
// DestroyImmediate, Instantiate from a template, DontDestroyOnLoad and the find-by-type queries.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Component;
class Transform;
struct ObjectTemplate;

// Index into the object table plus the generation of the object that held the slot; a zero
// generation is none. Generations are unique for the whole process, so an id from an earlier
// runtime (or an earlier object in the same slot) never resolves to a newer object.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId instanceId() const { return id_; }
    // True while the object is being destroyed (its OnDisable/OnDestroy are running or done).
    bool IsDestroying() const { return destroying_; }

    // Runs once when this object is destroyed, after its OnDestroy (for a component: also when its
    // game object goes). What reactive subscriptions tied to an object use to end with it.
    void AddDestroyListener(std::function<void()> listener) { destroyListeners_.push_back(std::move(listener)); }

    // Destroys the object at the end of the current frame (after rendering). Destroying a game
    // object destroys its children and components; a component goes alone. Null is ignored.
    static void Destroy(Object* object);
    static void Destroy(Object& object) { Destroy(&object); }
    // The same, at the end of the first frame at least `delaySeconds` of scaled time later.
    static void Destroy(Object* object, float delaySeconds);
    static void Destroy(Object& object, float delaySeconds) { Destroy(&object, delaySeconds); }
    // Destroys now: OnDisable and OnDestroy run inside the call.
    static void DestroyImmediate(Object* object);
    static void DestroyImmediate(Object& object) { DestroyImmediate(&object); }

    // Builds a clone of the template; its name is the template's name plus "(Clone)". Without a
    // parent it becomes a root of the active scene (of the scene being loaded, while one is). Awake and OnEnable of its components run
    // inside the call, after the template has set them up.
    static GameObject& Instantiate(const ObjectTemplate& source, Transform* parent = nullptr);
    static GameObject& Instantiate(const ObjectTemplate& source, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    // The template registered under a resource path ("Popcorns/0001"); null (and an error in the
    // log) when there is none.
    static GameObject* Instantiate(std::string_view templatePath, Transform* parent = nullptr);
    static GameObject* Instantiate(std::string_view templatePath, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);

    // Moves the object's root into the persistent scene, which single-scene loads never clear.
    static void DontDestroyOnLoad(GameObject& object);

    // The first component of type T on an active object, searching the persistent scene and
    // then the loaded scenes in load order, each root by root in hierarchy pre-order. Objects
    // made in this very frame are found.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

protected:
    Object() = default;

private:
    friend class ObjectRegistry;
    friend class Runtime;
    friend class GameObject;
    friend class Component;
    friend class Lifecycle;
    void NotifyDestroyed();

    ObjectId id_;
    bool destroying_ = false;
    std::vector<std::function<void()>> destroyListeners_;
};

namespace detail {
// Walks every component in find order; stops when the visitor returns true.
void ForEachComponentInFindOrder(bool includeInactive, bool (*visit)(Component&, void*), void* context);

// Visitors for the walks above: keep the first T (context: T**) or every T (std::vector<T*>*).
template <class T>
bool TakeFirst(Component& c, void* context) {
    T* t = dynamic_cast<T*>(&c);
    if (t) *static_cast<T**>(context) = t;
    return t != nullptr;
}
template <class T>
bool TakeAll(Component& c, void* context) {
    if (T* t = dynamic_cast<T*>(&c)) static_cast<std::vector<T*>*>(context)->push_back(t);
    return false;
}
}  // namespace detail

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    detail::ForEachComponentInFindOrder(includeInactive, &detail::TakeFirst<T>, &found);
    return found;
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    detail::ForEachComponentInFindOrder(includeInactive, &detail::TakeAll<T>, &found);
    return found;
}

}  // namespace engine
