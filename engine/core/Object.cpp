// Object: the engine-wide operations on objects (destroy, persistence, find by type).
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

// Carries out the operations that span objects, scenes and the runtime. Destroy only queues the
// object with the runtime, while DestroyImmediate goes straight to Lifecycle. The search walks
// scenes, roots and then trees, and a visitor returning true ends it at every level.
Object::~Object() = default;

void Object::NotifyDestroyed() {
    // Moved out first, so a listener that adds another cannot disturb this loop.
    auto listeners = std::move(destroyListeners_);
    destroyListeners_.clear();
    for (auto& listener : listeners) Lifecycle::Call(*this, "a destroy listener", listener);
}

void Object::Destroy(Object* object) {
    if (!object) return;
    // Without a current runtime the request is dropped.
    if (Runtime* runtime = Runtime::TryCurrent()) runtime->QueueDestroy(*object);
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    if (Runtime* runtime = Runtime::TryCurrent()) runtime->QueueDestroy(*object, delaySeconds);
}

void Object::DestroyImmediate(Object* object) {
    // The flag stops a second destruction when a callback asks for it again.
    if (!object || object->destroying_) return;
    if (auto* g = dynamic_cast<GameObject*>(object))
        Lifecycle::DestroyNow(*g);
    else if (auto* c = dynamic_cast<Component*>(object))
        Lifecycle::DestroyNow(*c);
}

void Object::DontDestroyOnLoad(GameObject& object) {
    Runtime& runtime = Runtime::Current();
    Transform& root = object.transform().root();
    Scene& persistent = runtime.persistentScene();
    GameObject& rootObject = root.gameObject();
    // Already persistent; going on would move its root to the end of the list.
    if (rootObject.scene_ == &persistent) return;
    std::erase(rootObject.scene_->roots_, &root);
    persistent.roots_.push_back(&root);
    // Each object keeps its own scene pointer, so the whole tree must be updated along with the
    // root lists.
    Lifecycle::ForEachInTree(rootObject, [&](GameObject& g) { g.scene_ = &persistent; });
}

namespace detail {
namespace {
bool VisitTree(GameObject& g, bool includeInactive, bool (*visit)(Component&, void*), void* context) {
    // Skips the whole subtree, as nothing below an inactive object is active in the hierarchy.
    if (!includeInactive && !g.activeInHierarchy()) return false;
    for (auto& c : g.components())
        if (!c->IsDestroying() && visit(*c, context)) return true;
    for (Transform* child : g.transform().children())
        if (VisitTree(child->gameObject(), includeInactive, visit, context)) return true;
    return false;
}
}  // namespace

void ForEachComponentInFindOrder(bool includeInactive, bool (*visit)(Component&, void*), void* context) {
    for (Scene* scene : Runtime::Current().ScenesInFindOrder())
        for (GameObject* root : scene->GetRootGameObjects())
            if (VisitTree(*root, includeInactive, visit, context)) return;
}
}  // namespace detail

}  // namespace engine
