// A game object: name, tag, layer, active flag, its Transform (always the first component) and
// its other components. Created inside a scene (Scene::CreateObject, GameObject::Create) or by
// Instantiate; the runtime owns it until it is destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new root object in the active scene, or a child of `parent` (in the parent's scene).
    // While a scene is being loaded (its builder and its objects' Awake), roots go into that scene.
    static GameObject& Create(std::string name = "New Game Object", Transform* parent = nullptr);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& transform() const { return *transform_; }
    Scene& scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Deactivating ends the routines of every component below and calls OnDisable; activating
    // wakes components that never were awake, then calls OnEnable.
    void SetActive(bool active);

    // Adds a component; Awake and OnEnable run inside the call when the object is active.
    // Adding a Transform subclass replaces the object's Transform (keeping parent, children and
    // placement).
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Self first, then the children depth first; only active objects unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is added, replaced or removed; never repeats within the
    // process, so it also tells a new object at a reused address apart.
    std::uint64_t componentsVersion() const { return componentsVersion_; }

    // What an engine module works out from the components and keeps with the object (the UI
    // keeps its parts here, checked against componentsVersion); it goes with the object.
    struct PartsCache {
        virtual ~PartsCache() = default;
    };
    PartsCache* partsCache() const { return partsCache_.get(); }
    void SetPartsCache(std::unique_ptr<PartsCache> cache) const { partsCache_ = std::move(cache); }

    // The first active object with this name ("Canvas"), or with this path from a root
    // ("Canvas/Footer/Button"); null when none.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Runtime;
    friend class Object;
    friend class Lifecycle;
    friend class Scene;
    friend class Transform;
    GameObject();
    static GameObject& CreateIn(Scene& scene, std::string name, Transform* parent);

    // Links a freshly made component in (registry id, owner) and runs its lifecycle.
    Component& Attach(std::unique_ptr<Component> component);
    Component& ReplaceTransform(std::unique_ptr<Transform> replacement);
    static const GameObject* ParentObject(const GameObject& object);
    void ComponentsChanged();
    // True when the visitor asked to stop.
    bool CollectInChildren(bool includeInactive, bool (*visit)(Component&, void*), void* context) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Scene* scene_ = nullptr;  // the scene of the root this object hangs under
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t componentsVersion_ = 0;
    mutable std::unique_ptr<PartsCache> partsCache_;
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    if constexpr (std::is_base_of_v<Transform, T>)
        ReplaceTransform(std::unique_ptr<Transform>(component.release()));
    else
        Attach(std::unique_ptr<Component>(component.release()));
    return added;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (!c->IsDestroying())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (auto& c : components_)
        if (!c->IsDestroying())
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    CollectInChildren(includeInactive, &detail::TakeFirst<T>, &found);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(includeInactive, &detail::TakeAll<T>, &found);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object; object = ParentObject(*object)) {
        if (!includeInactive && !object->activeInHierarchy()) continue;
        if (auto* c = object->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> found;
    for (const GameObject* object = this; object; object = ParentObject(*object)) {
        if (!includeInactive && !object->activeInHierarchy()) continue;
        for (T* c : object->GetComponents<T>()) found.push_back(c);
    }
    return found;
}

}  // namespace engine
