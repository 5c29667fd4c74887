// A 2D physics body on Box2D: dynamic (moved by the simulation), kinematic (moved by code,
// pushes dynamic bodies) or static. Its colliders are those on its object and on children that
// have no body of their own. The mass is set directly (1 by default), not taken from the shapes.
// Moving the object's transform moves the body at the next fixed step.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };

class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    float mass() const { return mass_; }
    void SetMass(float mass);  // must be positive
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
    void SetSleepMode(RigidbodySleepMode2D mode);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    Vector2 position() const;  // the body's place in the world
    void SetPosition(Vector2 position);
    float rotation() const;  // degrees
    void SetRotation(float degrees);
    // Puts the body there at the next fixed step.
    void MovePosition(Vector2 position);

    // A force acts over the next step; an impulse changes the velocity at once (by impulse / mass).
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsAwake() const;
    void WakeUp();
    void Sleep();

    b2Body* body() const { return body_; }  // null while the component is not live

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;
    friend class Collider2D;
    // Hands the settings to the body and sets the mass again after the shapes changed.
    void ApplySettings();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
    float mass_ = 1.f;
    float gravityScale_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    b2Body* body_ = nullptr;
    // Values set before the body exists, handed over when it is made.
    Vector2 pendingVelocity_;
    float pendingAngularVelocity_ = 0.f;
};

}  // namespace engine
