// The lifecycle walks shared by objects, components and scenes: waking (Awake, OnEnable),
// activation changes, and destruction. Engine-internal.
#pragma once

#include <functional>

namespace engine {

class Component;
class GameObject;
class Transform;

class Lifecycle {
public:
    // Runs a callback of a component; an exception is logged and swallowed.
    static void Call(Component& component, const char* what, const std::function<void()>& call);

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
