// The lifecycle walks shared by objects, components and scenes: waking (Awake, OnEnable),
// activation changes, and destruction. Engine-internal.
#pragma once

#include <exception>
#include <functional>

#include "engine/core/Component.h"

namespace engine {

class Component;
class GameObject;
class Transform;

class Lifecycle {
public:
    // Runs a callback of an object; an exception is logged and swallowed.
    template <class F>
    static void Call(Object& object, const char* what, F&& call) {
        ObjectId id = object.instanceId();
        try {
            call();
        } catch (...) {
            ReportFailure(id, what, std::current_exception());
        }
    }
    static void ReportFailure(ObjectId object, const char* what, std::exception_ptr error);

    // Awake (once) and OnEnable for a component whose object is active in the hierarchy.
    static void Activate(Component& component);
    static void Deactivate(Component& component);
    // Recomputes active-in-hierarchy below `object` and runs the callbacks of what changed.
    static void RefreshActive(GameObject& object);
    // Wakes every component in the tree that is active and not yet awake.
    static void WakeTree(GameObject& root);

    static void DestroyNow(GameObject& object);
    static void DestroyNow(Component& component);

    // Pre-order walk over a tree of objects.
    static void ForEachInTree(GameObject& root, const std::function<void(GameObject&)>& visit);
};

}  // namespace engine
