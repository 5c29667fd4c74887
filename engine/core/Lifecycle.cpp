// Lifecycle walks: waking, activation changes and destruction of objects and components.
#include "engine/core/Lifecycle.h"

#include <exception>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Handles, so that a callback destroying a component does not pull the list from under us.
std::vector<Handle<Component>> ComponentHandles(const GameObject& g) {
    std::vector<Handle<Component>> handles;
    handles.reserve(g.components().size());
    for (auto& c : g.components()) handles.emplace_back(c.get());
    return handles;
}
}  // namespace

// Takes an id because the callback may have destroyed its own object. The id then resolves to
// null, both casts fail and the default text stays.
void Lifecycle::ReportFailure(ObjectId object, const char* what, std::exception_ptr error) {
    Object* o = detail::ResolveObject(object);
    std::string where = "a destroyed object";
    if (auto* c = dynamic_cast<Component*>(o)) where = c->gameObject().name();
    if (auto* g = dynamic_cast<GameObject*>(o)) where = g->name();
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " of " + where + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " of " + where + " failed with an unknown error");
    }
}

// Takes a component as far as its state allows: Awake, then OnEnable, then the queue for Start.
// The flags record the steps already done, so calling this again runs only what is left.
void Lifecycle::Activate(Component& c) {
    Runtime& runtime = Runtime::Current();
    if (c.destroying_) return;
    if (runtime.wakeSuspended()) {
        runtime.AddPendingWake(c.gameObject());  // woken once the builder is done
        return;
    }
    if (!c.gameObject().activeInHierarchy()) return;
    Handle<Component> self(c);
    if (!c.awake_) {
        // Set before the call, so that an Awake which leads back here, for instance by toggling
        // its object, is not run a second time.
        c.awake_ = true;
        Call(c, "Awake", [&] { c.Awake(); });
        // Awake may have destroyed the component or deactivated its object. The handle is tested
        // first because c must not be touched once it is gone.
        if (!self || !c.gameObject().activeInHierarchy()) return;
    }
    if (c.enabled_ && !c.live_ && !c.destroying_) {
        c.live_ = true;
        Call(c, "OnEnable", [&] { c.OnEnable(); });
        // If OnEnable destroyed the component or switched it off again, no Start is queued. One
        // that has already started is not queued when it is enabled again.
        if (self && c.live_ && !c.started_) runtime.QueueStart(c);
    }
}

void Lifecycle::Deactivate(Component& c) {
    // live_ pairs the two callbacks: without an OnEnable there is no OnDisable. Clearing it before
    // the call keeps a nested deactivation from running OnDisable twice.
    if (!c.live_) return;
    c.live_ = false;
    Call(c, "OnDisable", [&] { c.OnDisable(); });
}

void Lifecycle::ForEachInTree(GameObject& root, const std::function<void(GameObject&)>& visit) {
    visit(root);
    // Copy: a visit may change the children.
    std::vector<Handle<GameObject>> children;
    // Read after visit(root), so children which that visit added are walked too.
    for (Transform* child : root.transform().children()) children.emplace_back(child->gameObject());
    for (auto& child : children)
        if (GameObject* g = child.get()) ForEachInTree(*g, visit);
}

void Lifecycle::RefreshActive(GameObject& object) {
    // First settle the flags of the whole tree, then call out: callbacks may change the tree.
    std::vector<Handle<GameObject>> turnedOn, turnedOff;
    // Only objects whose effective state flips are listed, parents before children. If A is
    // activated and its child B has activeSelf_ false, A goes into turnedOn, while B works out as
    // true && false, stays inactive and is in neither list.
    std::function<void(GameObject&, bool)> settle = [&](GameObject& g, bool parentActive) {
        bool now = parentActive && g.activeSelf_;
        if (now != g.activeInHierarchy_) {
            g.activeInHierarchy_ = now;
            (now ? turnedOn : turnedOff).emplace_back(g);
        }
        for (Transform* child : g.transform().children()) settle(child->gameObject(), now);
    };
    Transform* parent = object.transform().parent();
    // A root has no parent to hold it back, so it counts as having an active one.
    settle(object, parent ? parent->gameObject().activeInHierarchy_ : true);

    RoutineScheduler& routines = Runtime::Current().routines();
    for (auto& handle : turnedOff) {
        GameObject* g = handle.get();
        if (!g) continue;
        for (auto& ch : ComponentHandles(*g))
            if (Component* c = ch.get()) {
                routines.StopAllOf(*c);  // routines end with their object's activity
                Deactivate(*c);
            }
    }
    for (auto& handle : turnedOn) {
        GameObject* g = handle.get();
        // An earlier callback may have turned this object off again, so the flag is read afresh.
        if (!g || !g->activeInHierarchy_) continue;
        for (auto& ch : ComponentHandles(*g))
            if (Component* c = ch.get()) Activate(*c);
    }
}

// Collects the whole tree before waking anything, since an Awake may change the lists being
// walked. Activate checks the state again, so a component whose object was turned off in the
// meantime is not woken.
void Lifecycle::WakeTree(GameObject& root) {
    std::vector<Handle<Component>> components;
    std::function<void(GameObject&)> collect = [&](GameObject& g) {
        if (!g.activeInHierarchy_) return;
        for (auto& c : g.components_) components.emplace_back(c.get());
        for (Transform* child : g.transform().children()) collect(child->gameObject());
    };
    collect(root);
    for (auto& ch : components)
        if (Component* c = ch.get()) Activate(*c);
}

namespace {
// Works from the bottom up, because the children are reached through this object's Transform.
// Component ids leave the registry before the object is deleted along with its components.
void FreeTree(Runtime& runtime, GameObject& object) {
    for (Transform* child : std::vector<Transform*>(object.transform().children()))
        FreeTree(runtime, child->gameObject());
    for (auto& c : object.components()) runtime.objects().Remove(c->instanceId());
    // Taking the owner out of the table destroys the object and its components.
    std::unique_ptr<GameObject> owned = runtime.objects().Remove(object.instanceId());
}
}  // namespace

// Works in passes over the whole tree, so OnDisable has run on its live components before the
// first OnDestroy, and nothing is freed until the callbacks are over.
void Lifecycle::DestroyNow(GameObject& object) {
    if (object.destroying_) return;
    Runtime& runtime = Runtime::Current();
    std::vector<Handle<GameObject>> tree;
    ForEachInTree(object, [&](GameObject& g) {
        // Marked before any callback runs: a callback that asks to destroy part of this tree
        // returns at once, and Activate refuses the marked components.
        g.destroying_ = true;
        for (auto& c : g.components_) c->destroying_ = true;
        tree.emplace_back(g);
    });
    for (auto& h : tree)
        if (GameObject* g = h.get())
            for (auto& c : g->components_) {
                runtime.routines().StopAllOf(*c);
                Deactivate(*c);
            }
    for (auto& h : tree)
        if (GameObject* g = h.get())
            for (std::size_t i = 0; i < g->components_.size(); ++i) {
                // Reached by index, with the size read again each round, because an OnDestroy that
                // adds a component can reallocate the list.
                Component& c = *g->components_[i];
                if (c.awake_) Call(c, "OnDestroy", [&] { c.OnDestroy(); });
                c.NotifyDestroyed();
            }
    for (auto& h : tree)
        if (GameObject* g = h.get()) g->NotifyDestroyed();
    // Unlink from the parent or the scene's roots, then free the whole tree.
    Transform& t = object.transform();
    auto& siblings = t.SiblingList();
    // Done before freeing, so that no parent or scene is left holding a pointer to a deleted
    // Transform.
    std::erase(siblings, &t);
    t.parent_ = nullptr;
    FreeTree(runtime, object);
}

void Lifecycle::DestroyNow(Component& c) {
    if (c.destroying_) return;
    // The object and its relatives in the tree point at the Transform directly, so it goes only
    // with its object. Nothing has been marked or called yet at this point.
    if (dynamic_cast<Transform*>(&c)) {
        Log::Error("a Transform cannot be destroyed on its own; destroy its game object (" +
                   c.gameObject().name() + ")");
        return;
    }
    Runtime& runtime = Runtime::Current();
    // Set before the callbacks, so an OnDisable or OnDestroy that destroys this component again
    // returns at once.
    c.destroying_ = true;
    runtime.routines().StopAllOf(c);
    Deactivate(c);
    if (c.awake_) Call(c, "OnDestroy", [&] { c.OnDestroy(); });
    c.NotifyDestroyed();
    GameObject& owner = c.gameObject();
    // The id goes first, so handles to the component already read as none when its destructor
    // runs.
    runtime.objects().Remove(c.instanceId());
    for (auto it = owner.components_.begin(); it != owner.components_.end(); ++it)
        if (it->get() == &c) {
            owner.components_.erase(it);  // deletes the component
            owner.ComponentsChanged();
            // The loop has to end here: erase invalidated the iterator, and c no longer exists to
            // compare with.
            break;
        }
}

}  // namespace engine
