// The physics callbacks of an object as listener lists, for code that subscribes from outside
// (a player's hit areas, a reactive stream of trigger entries) instead of subclassing:
//   hitArea.AddComponent<PhysicsEvents2D>().onTriggerEnter.push_back([](Collider2D& c) { ... });
// Listeners run in the order added; one added while the lists run is called from the next event.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsCallbacks2D.h"

namespace engine {

class PhysicsEvents2D : public Component, public PhysicsCallbacks2D {
public:
    using TriggerListener = std::function<void(Collider2D& other)>;
    using CollisionListener = std::function<void(const Collision2D& collision)>;

    std::vector<TriggerListener> onTriggerEnter;
    std::vector<TriggerListener> onTriggerStay;
    std::vector<TriggerListener> onTriggerExit;
    std::vector<CollisionListener> onCollisionEnter;

    void OnTriggerEnter2D(Collider2D& other) override { Call(onTriggerEnter, other); }
    void OnTriggerStay2D(Collider2D& other) override { Call(onTriggerStay, other); }
    void OnTriggerExit2D(Collider2D& other) override { Call(onTriggerExit, other); }
    void OnCollisionEnter2D(const Collision2D& collision) override { Call(onCollisionEnter, collision); }

private:
    template <class Listener, class Arg>
    static void Call(const std::vector<Listener>& listeners, Arg& arg) {
        const std::vector<Listener> now = listeners;  // a listener may add or clear listeners
        for (const Listener& listener : now) listener(arg);
    }
};

}  // namespace engine
