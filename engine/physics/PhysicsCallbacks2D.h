// What a component implements to hear about its object's colliders: trigger enter / stay / exit
// and collision enter. The world queues these during the fixed step and calls them after it,
// so a callback may switch colliders off, move bodies or destroy objects freely.
//   class Basket : public engine::Component, public engine::PhysicsCallbacks2D {
//       void OnTriggerExit2D(engine::Collider2D& other) override { other.SetEnabled(false); }
//   };
// Callbacks reach every component of an active object that carries the collider, and of the
// object carrying its rigid body when that is another object; disabled components hear them too.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;  // from the other collider towards this one
};

struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // this object's collider
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body, if it has one
    Vector2 relativeVelocity;             // the other's velocity minus this one's
    std::vector<ContactPoint2D> contacts;
};

class PhysicsCallbacks2D {
public:
    virtual ~PhysicsCallbacks2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
};

}  // namespace engine
