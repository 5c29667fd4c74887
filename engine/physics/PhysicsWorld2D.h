// The Box2D world of one runtime (engine-internal; game code uses Physics2D, Rigidbody2D and
// the colliders). Each fixed step: transforms that game code moved are pushed into their bodies,
// Box2D steps, awake bodies write their place back, trigger overlaps are compared with the
// previous step, and the queued enter / stay / exit and collision callbacks are dispatched.
// Bodies that come to rest sleep as Box2D decides: nothing here touches a body or its shapes
// unless its transform changed since the world last wrote or read it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsCallbacks2D.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Runtime;
class Transform;

class PhysicsWorld2D final : public b2ContactListener, public b2ContactFilter {
public:
    explicit PhysicsWorld2D(Runtime& runtime);
    ~PhysicsWorld2D() override;
    static void Install(std::shared_ptr<PhysicsWorld2D> world);
    static PhysicsWorld2D& Get();        // made on first use
    static PhysicsWorld2D* Existing();   // null when this runtime has none (or it is going)

    b2World& world() { return world_; }
    void Step(float dt);

    // Bodies whose pose follows a transform: a Rigidbody2D's, or a lone collider's static one.
    b2Body* CreateBody(Transform& transform, const b2BodyDef& def);
    void DestroyBody(b2Body* body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    std::vector<Collider2D*> CollidersOn(const b2Body* body) const;
    // Pushes moved transforms into their bodies now (queries call this first).
    void SyncTransforms();

    bool LayersCollide(int a, int b) const { return (masks_[Slot(a)] >> Slot(b)) & 1u; }
    void SetLayersCollide(int a, int b, bool collide);
    bool queriesHitTriggers = true;

    std::vector<Collider2D*> OverlapPoint(Vector2 point, int layerMask);

private:
    struct BodyLink {
        b2Body* body;
        Transform* transform;
        Vector3 lastPosition;     // what the transform read after we last matched them
        float lastAngle;          // degrees, as the transform reads it back
        std::uint64_t seenStamp;  // the transform's change stamp then
    };
    enum class EventKind { CollisionEnter, TriggerEnter, TriggerStay, TriggerExit };
    struct Event {
        EventKind kind;
        Handle<Collider2D> a, b;
        Vector2 relativeVelocity;  // b's velocity minus a's
        std::vector<ContactPoint2D> contacts;  // normals from b towards a
    };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;

    static int Slot(int layer) { return layer & 31; }
    void BeginContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void WriteBack();
    void FindTriggerPairs();
    void Dispatch(std::vector<Event>& events);
    static void Deliver(const Event& event, bool toA);

    b2World world_;
    std::vector<BodyLink> links_;
    std::vector<Collider2D*> colliders_;  // in the order they joined
    std::array<std::uint32_t, 32> masks_;
    std::set<PairKey> triggerPairs_;
    std::vector<std::pair<Handle<Collider2D>, Handle<Collider2D>>> triggerOrder_;
    std::vector<Event> queued_;
    std::uint64_t nextJoinOrder_ = 1;
};

}  // namespace engine
