// A component attached to a game object: the unit of game behaviour. Subclasses override the
// lifecycle callbacks they need; the engine calls them in this order:
//   Awake      once, when the object is first active (inside AddComponent, Instantiate or
//              the scene build, after the builder has set the component up)
//   OnEnable   each time it becomes enabled on an active object
//   Start      once, before its first FixedUpdate/Update
//   FixedUpdate, Update, LateUpdate   each fixed step / frame while enabled and active
//   OnDisable  when it stops being enabled and active (deactivation, disabling, destruction)
//   OnDestroy  once, when destroyed (only if it was ever awake)
// Routines started here belong to this component: they end when it is destroyed or its object
// becomes inactive. Exceptions thrown by callbacks are logged and the frame goes on.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Whether this component wants its callbacks; the object's active state is separate.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Runs the routine's first step now. Returns an empty handle (and runs nothing) when the
    // object is not active.
    Coroutine StartCoroutine(Routine routine);
    // Ends the routine at once, with no further step; an empty, ended or foreign handle is a no-op.
    void StopCoroutine(Coroutine handle);
    void StopAllCoroutines();

    // Receives the queued platform messages sent to this object's name with this method name.
    using MessageReceiver = std::function<void(const std::string& argument)>;
    void RegisterMessageReceiver(std::string method, MessageReceiver receiver);
    bool HasMessageReceiver(std::string_view method) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The engine's versions mark the component as not needing that call, so the frame loop
    // skips it from then on; an override should not call them.
    virtual void FixedUpdate() { skips_ |= kSkipFixedUpdate; }
    virtual void Update() { skips_ |= kSkipUpdate; }
    virtual void LateUpdate() { skips_ |= kSkipLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}
    virtual void OnAfterRender() { skips_ |= kSkipAfterRender; }

private:
    friend class GameObject;
    friend class Runtime;
    friend class Lifecycle;
    friend class MessageQueue;
    friend class RoutineScheduler;

    static constexpr unsigned char kSkipFixedUpdate = 1, kSkipUpdate = 2, kSkipLateUpdate = 4, kSkipAfterRender = 8;

    GameObject* gameObject_ = nullptr;
    unsigned char skips_ = 0;  // per-frame calls this component does without
    bool enabled_ = true;
    bool awake_ = false;       // Awake has run
    bool started_ = false;     // Start has run (or is running)
    bool live_ = false;        // OnEnable ran and OnDisable has not
    bool startQueued_ = false;
    std::vector<Coroutine> routines_;
    std::vector<std::pair<std::string, MessageReceiver>> receivers_;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
