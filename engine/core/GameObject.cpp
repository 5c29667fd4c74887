// GameObject: creation, activation, components and the name queries.
#include "engine/core/GameObject.h"

#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

// Builds game objects and keeps three structures in step: the runtime's registry, each object's
// component list with its Transform in front, and the Transform tree under the scene's roots.
// Creation and attachment link everything first and call Lifecycle last, because waking can run
// callbacks that look at the object. Each change made here to a component list takes a fresh
// version number. The static lookups walk the scenes in the runtime's find order and return only
// objects that are active in the hierarchy.
GameObject::GameObject() = default;
GameObject::~GameObject() = default;

const GameObject* GameObject::ParentObject(const GameObject& object) {
    Transform* parent = object.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    Scene& scene = parent ? parent->gameObject().scene() : Runtime::Current().creationScene();
    return CreateIn(scene, std::move(name), parent);
}

GameObject& GameObject::CreateIn(Scene& scene, std::string name, Transform* parent) {
    Runtime& runtime = Runtime::Current();
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject& object = *owned;
    object.name_ = std::move(name);
    object.scene_ = &scene;
    // The registry owns the object from here on; the reference stays valid because only the
    // unique_ptr moves.
    runtime.objects().AddOwned(std::move(owned));

    // Linked by hand rather than through Attach, which would activate the Transform before its
    // parent is set. Going in first gives it the front slot that ReplaceTransform overwrites.
    auto transform = std::make_unique<Transform>();
    object.transform_ = transform.get();
    transform->gameObject_ = &object;
    runtime.objects().Add(*transform);
    object.components_.push_back(std::move(transform));
    object.ComponentsChanged();

    if (parent) {
        parent->children_.push_back(object.transform_);
        object.transform_->parent_ = parent;
        // Under an inactive parent the child starts inactive in the hierarchy although its own
        // activeSelf_ is true.
        object.activeInHierarchy_ = parent->gameObject().activeInHierarchy();
    } else {
        scene.roots_.push_back(object.transform_);
    }
    Lifecycle::Activate(*object.transform_);
    return object;
}

void GameObject::ComponentsChanged() {
    // One counter serves all objects: if one object's change takes 7, the next change, on
    // whichever object, takes 8.
    static std::uint64_t lastVersion = 0;
    componentsVersion_ = ++lastVersion;
}

Scene& GameObject::scene() const { return *scene_; }

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent this changes only activeSelf_: RefreshActive then finds no
    // effective flag to flip and calls nothing.
    activeSelf_ = active;
    Lifecycle::RefreshActive(*this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    Runtime& runtime = Runtime::Current();
    runtime.objects().Add(c);
    components_.push_back(std::move(component));
    ComponentsChanged();
    Lifecycle::Activate(c);
    return c;
}

Component& GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform& old = *transform_;
    Transform& next = *replacement;
    next.gameObject_ = this;
    next.localPosition_ = old.localPosition_;
    next.localRotation_ = old.localRotation_;
    next.localScale_ = old.localScale_;
    next.parent_ = old.parent_;
    next.children_ = std::move(old.children_);
    // Children and siblings hold raw pointers to the old Transform, so both are redirected before
    // it is deleted.
    for (Transform* child : next.children_) child->parent_ = &next;
    // Overwriting the entry in place keeps the object's position among its siblings.
    for (Transform*& entry : old.SiblingList())
        if (entry == &old) entry = &next;
    old.parent_ = nullptr;

    Runtime& runtime = Runtime::Current();
    // Unregistered before it is deleted, so its id cannot resolve to freed memory.
    runtime.objects().Remove(old.instanceId());
    runtime.objects().Add(next);
    transform_ = &next;
    components_.front() = std::move(replacement);  // deletes the old transform
    ComponentsChanged();
    Lifecycle::Activate(next);
    return next;
}

// The function pointer and untyped context let the header's templates share this one walk. A true
// result unwinds the recursion at once, so a search for the first match stops there.
bool GameObject::CollectInChildren(bool includeInactive, bool (*visit)(Component&, void*), void* context) const {
    if (!includeInactive && !activeInHierarchy_) return false;
    for (auto& c : components_)
        if (!c->IsDestroying() && visit(*c, context)) return true;
    for (Transform* child : transform_->children())
        if (child->gameObject().CollectInChildren(includeInactive, visit, context)) return true;
    return false;
}

namespace {
// The first segment must be the root's own name; the rest goes to Transform::Find.
// "Canvas/Footer/Button" needs a root "Canvas", which is then asked for "Footer/Button". Objects
// in between need no check, since an inactive one makes the found object inactive too.
GameObject* FindByPath(Transform& root, std::string_view path) {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    if (root.gameObject().name() != first || !root.gameObject().activeInHierarchy()) return nullptr;
    if (slash == std::string_view::npos) return &root.gameObject();
    Transform* found = root.Find(path.substr(slash + 1));
    return found && found->gameObject().activeInHierarchy() ? &found->gameObject() : nullptr;
}

GameObject* FindByName(Transform& t, std::string_view name) {
    GameObject& g = t.gameObject();
    // Nothing below an inactive object can be active, so the whole branch is skipped.
    if (!g.activeInHierarchy()) return nullptr;
    if (g.name() == name) return &g;
    for (Transform* child : t.children())
        if (GameObject* found = FindByName(*child, name)) return found;
    return nullptr;
}

template <class Visit>
void ForEachActiveObject(Visit visit) {
    for (Scene* scene : Runtime::Current().ScenesInFindOrder())
        for (GameObject* root : scene->GetRootGameObjects())
            Lifecycle::ForEachInTree(*root, [&](GameObject& g) {
                if (g.activeInHierarchy()) visit(g);
            });
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    bool isPath = nameOrPath.find('/') != std::string_view::npos;
    // Stripped after isPath is settled, so "/Canvas" still counts as a path and matches roots
    // only, while "Canvas" is searched for at every depth.
    if (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    for (Scene* scene : Runtime::Current().ScenesInFindOrder())
        for (GameObject* root : scene->GetRootGameObjects()) {
            GameObject* found = isPath ? FindByPath(root->transform(), nameOrPath)
                                       : FindByName(root->transform(), nameOrPath);
            if (found) return found;
        }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachActiveObject([&](GameObject& g) {
        // The walk cannot be stopped early, so matches after the first are ignored.
        if (!found && g.CompareTag(tag)) found = &g;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    ForEachActiveObject([&](GameObject& g) {
        if (g.CompareTag(tag)) found.push_back(&g);
    });
    return found;
}

}  // namespace engine
