// Rigid body settings and their hand-over to Box2D; the body exists while the component is live.
#include "engine/physics/Rigidbody2D.h"

#include <stdexcept>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {
namespace {

// Keeps the settings of a 2D body in plain fields and copies them to a Box2D body that exists
// between OnEnable and OnDisable. Each setter stores its value and calls ApplySettings, which
// returns early when there is no body, so settings can be changed at any time and take hold at the
// next OnEnable. Velocities work the same way through the pending fields. Position and rotation
// are written to the transform but read from the body, so a new place shows up here only after the
// world has pushed the transform into the body.
b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

// Colliders of this object and of children without a body of their own.
std::vector<Collider2D*> OwnColliders(Rigidbody2D& rb) {
    std::vector<Collider2D*> mine;
    for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>(true))
        if (c->attachedRigidbody() == &rb) mine.push_back(c);
    return mine;
}

}  // namespace

void Rigidbody2D::OnEnable() {
    b2BodyDef def;
    def.type = ToBox2D(bodyType_);
    // The pending values are what was set while no body existed, or what OnDisable saved, so a
    // body that is switched off and on again keeps its motion. Box2D works in radians, this class
    // in degrees.
    def.linearVelocity.Set(pendingVelocity_.x, pendingVelocity_.y);
    def.angularVelocity = pendingAngularVelocity_ * Mathf::Deg2Rad;
    def.awake = sleepMode_ != RigidbodySleepMode2D::StartAsleep;
    body_ = PhysicsWorld2D::Get().CreateBody(transform(), def);
    ApplySettings();
    // Colliders that went live before the body hang on it from now on.
    for (Collider2D* c : OwnColliders(*this))
        if (c->isActiveAndEnabled()) c->Rebuild();
}

void Rigidbody2D::OnDisable() {
    if (!body_) return;
    // Both getters read the live body, so they must run before body_ is cleared; afterwards they
    // would only return the old pending values.
    pendingVelocity_ = velocity();
    pendingAngularVelocity_ = angularVelocity();
    b2Body* going = body_;
    body_ = nullptr;
    // Its colliders move to static bodies of their own (this component may already read as
    // destroyed, so they are found by the body they hang on).
    auto* world = PhysicsWorld2D::Existing();
    if (!world) return;
    // CollidersOn returns its own vector, so rebuilding colliders does not disturb the loop. The
    // body goes last because Box2D destroys the fixtures still on it.
    for (Collider2D* c : world->CollidersOn(going)) c->Rebuild();
    world->DestroyBody(going);
}

void Rigidbody2D::ApplySettings() {
    if (!body_) return;
    // SetType and SetFixedRotation make Box2D recompute the mass from the shapes when the value
    // changes, so the mass is set after them.
    body_->SetType(ToBox2D(bodyType_));
    body_->SetGravityScale(gravityScale_);
    body_->SetFixedRotation(freezeRotation_);
    body_->SetLinearDamping(drag_);
    body_->SetAngularDamping(angularDrag_);
    body_->SetSleepingAllowed(sleepMode_ != RigidbodySleepMode2D::NeverSleep);
    if (bodyType_ != RigidbodyType2D::Dynamic) return;
    // Mass as set; the inertia keeps the shapes' proportions.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    if (data.mass > 0.f) {
        // Scales the inertia by the same factor as the mass: shapes weighing 4 with inertia 8 and
        // mass_ 2 give 8 * 2 / 4 = 4.
        data.I *= mass_ / data.mass;
    } else {
        // Without any mass from shapes there is nothing to scale, so the centre is the body's
        // origin and the inertia a tenth of the mass: 0.3 for mass 3.
        data.center.SetZero();
        data.I = mass_ * 0.1f;
    }
    data.mass = mass_;
    if (freezeRotation_) data.I = 0.f;
    body_->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) { bodyType_ = type; ApplySettings(); }
void Rigidbody2D::SetMass(float mass) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative values.
    if (!(mass > 0.f)) throw std::invalid_argument("Rigidbody2D: mass must be positive");
    mass_ = mass;
    ApplySettings();
}
void Rigidbody2D::SetGravityScale(float scale) { gravityScale_ = scale; ApplySettings(); }
void Rigidbody2D::SetFreezeRotation(bool freeze) { freezeRotation_ = freeze; ApplySettings(); }
void Rigidbody2D::SetDrag(float drag) { drag_ = drag; ApplySettings(); }
void Rigidbody2D::SetAngularDrag(float drag) { angularDrag_ = drag; ApplySettings(); }
void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) { sleepMode_ = mode; ApplySettings(); }

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return pendingVelocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}
void Rigidbody2D::SetVelocity(Vector2 v) {
    pendingVelocity_ = v;
    if (body_) body_->SetLinearVelocity(b2Vec2(v.x, v.y));
}
float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::Rad2Deg : pendingAngularVelocity_;
}
void Rigidbody2D::SetAngularVelocity(float degrees) {
    pendingAngularVelocity_ = degrees;
    if (body_) body_->SetAngularVelocity(degrees * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::position() const {
    if (!body_) return transform().position();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}
void Rigidbody2D::SetPosition(Vector2 p) {
    Transform& t = transform();
    // Keeps the z of the transform, which the 2D body knows nothing about.
    t.SetPosition(Vector3(p.x, p.y, t.position().z));
}
float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * Mathf::Rad2Deg : transform().eulerAngles().z;
}
void Rigidbody2D::SetRotation(float degrees) { transform().SetRotation(Quaternion::Euler(0.f, 0.f, degrees)); }

void Rigidbody2D::MovePosition(Vector2 target) { SetPosition(target); }

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!body_) return;
    // The final true wakes a sleeping body, which would otherwise ignore the push.
    if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    else body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(torque, true);
    else body_->ApplyTorque(torque, true);
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }
void Rigidbody2D::WakeUp() { if (body_) body_->SetAwake(true); }
// Putting a Box2D body to sleep also zeroes its velocities and pending forces.
void Rigidbody2D::Sleep() { if (body_) body_->SetAwake(false); }

}  // namespace engine
