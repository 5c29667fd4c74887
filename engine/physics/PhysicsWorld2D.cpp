// The per-runtime Box2D world: stepping, transform sync, trigger tracking and callback dispatch.
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/RuntimeService.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Runs the simulation step and turns its contacts and overlaps into component callbacks. Step
// pushes changed transforms into the bodies, advances Box2D, writes moved bodies back, then
// compares trigger overlaps with the previous step's. Contacts found during the step and trigger
// changes share one queue, which is dispatched last, when Box2D is no longer stepping. Point
// queries sync transforms too, so they see moves made since the last step.
Collider2D* ColliderOf(b2Fixture* fixture) {
    // Relies on each fixture in this world carrying its Collider2D in the user data; the cast
    // can't check that.
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Packs index and generation into one sortable number: index 5, generation 2 gives
// 0x0000000500000002. The generation tells apart objects that reuse an index.
std::uint64_t Key(const Collider2D& c) {
    ObjectId id = c.instanceId();
    return (std::uint64_t{id.index} << 32) | id.generation;
}

float AngleOf(const Transform& t) { return t.eulerAngles().z; }

// Every fixture whose box overlaps `box`, in the order Box2D reports them.
std::vector<b2Fixture*> FixturesIn(const b2World& world, const b2AABB& box) {
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            found.push_back(fixture);
            // Returning true tells Box2D to go on; false would end the query at the first fixture.
            return true;
        }
    } query;
    world.QueryAABB(&query, box);
    // The result is a member of the query object, not a plain local, so without the move it would
    // be copied.
    return std::move(query.found);
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(Runtime&) : world_(b2Vec2(0.f, -9.81f)) {
    // All bits set: each layer row starts out colliding with all 32 layers.
    masks_.fill(0xFFFFFFFFu);
    world_.SetContactListener(this);
    world_.SetContactFilter(this);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    // world_ is a member and outlives this body, so it lets go of its pointers to this object
    // first.
    world_.SetContactListener(nullptr);
    world_.SetContactFilter(nullptr);
}

void PhysicsWorld2D::Install(std::shared_ptr<PhysicsWorld2D> world) {
    // The callback holds a shared pointer, which keeps the world alive for as long as the frame
    // loop keeps the callback.
    FrameLoop::AddSystem(FramePhase::FixedStep, "physics 2D", [world] { world->Step(Time::fixedDeltaTime()); });
}

PhysicsWorld2D& PhysicsWorld2D::Get() { return RuntimeService<PhysicsWorld2D>::Get(); }

PhysicsWorld2D* PhysicsWorld2D::Existing() { return RuntimeService<PhysicsWorld2D>::Existing().get(); }

b2Body* PhysicsWorld2D::CreateBody(Transform& transform, const b2BodyDef& def) {
    b2BodyDef placed = def;
    Vector3 p = transform.position();
    placed.position.Set(p.x, p.y);
    placed.angle = AngleOf(transform) * Mathf::Deg2Rad;
    b2Body* body = world_.CreateBody(&placed);
    // The link starts with the pose and stamp just used, so the next sync doesn't mistake creation
    // for a move. Its angle stays in degrees, while Box2D gets radians.
    links_.push_back({body, &transform, p, AngleOf(transform), transform.changeStamp()});
    return body;
}

void PhysicsWorld2D::DestroyBody(b2Body* body) {
    // The link goes first, as sync and write-back would otherwise follow a freed body. Box2D
    // destroys the body's fixtures with it, so pointers to those are dead afterwards too.
    std::erase_if(links_, [body](const BodyLink& l) { return l.body == body; });
    world_.DestroyBody(body);
}

void PhysicsWorld2D::AddCollider(Collider2D& collider) {
    // Numbers only grow, so a collider that is added again counts as the newest.
    collider.joinOrder_ = nextJoinOrder_++;
    colliders_.push_back(&collider);
}

void PhysicsWorld2D::RemoveCollider(Collider2D& collider) { std::erase(colliders_, &collider); }

std::vector<Collider2D*> PhysicsWorld2D::CollidersOn(const b2Body* body) const {
    std::vector<Collider2D*> on;
    for (Collider2D* c : colliders_)
        if (c->hostBody_ == body) on.push_back(c);
    return on;
}

void PhysicsWorld2D::SetLayersCollide(int a, int b, bool collide) {
    // The matrix is kept symmetric by setting both directions. Separating slots 3 and 5 clears bit
    // 5 in row 3 and bit 3 in row 5.
    auto set = [&](int row, int column) {
        if (collide) masks_[Slot(row)] |= 1u << Slot(column);
        else masks_[Slot(row)] &= ~(1u << Slot(column));
    };
    set(a, b);
    set(b, a);
    // Existing contacts are checked again against the new matrix.
    for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

void PhysicsWorld2D::SyncTransforms() {
    // Scaled objects get shapes of their new size (a pickup shrunk to nothing has none).
    std::vector<Collider2D*> rescaled;
    for (Collider2D* c : colliders_) {
        std::uint64_t stamp = c->transform().changeStamp();
        if (stamp == c->checkedStamp_) continue;
        // The stamp is stored even when the scale turns out unchanged, so a transform that merely
        // moved is compared once per change.
        c->checkedStamp_ = stamp;
        if (c->ScaleChanged()) rescaled.push_back(c);
    }
    // Rebuilding waits until the loop over colliders_ is done, so nothing it does to that list can
    // upset the iteration.
    for (Collider2D* c : rescaled) c->Rebuild();
    for (BodyLink& link : links_) {
        std::uint64_t stamp = link.transform->changeStamp();
        if (stamp == link.seenStamp) continue;
        link.seenStamp = stamp;
        // Set again to where it was (an animation holding a pose): the body may sleep on.
        Vector3 p = link.transform->position();
        float angle = AngleOf(*link.transform);
        if (p == link.lastPosition && angle == link.lastAngle) continue;
        // This places the body directly, without sweeping through what lies between, and leaves
        // its velocity alone. SetTransform doesn't wake a sleeping body, so that is done
        // separately.
        link.body->SetTransform(b2Vec2(p.x, p.y), angle * Mathf::Deg2Rad);
        link.body->SetAwake(true);
        link.lastPosition = p;
        link.lastAngle = angle;
    }
}

void PhysicsWorld2D::WriteBack() {
    for (BodyLink& link : links_) {
        // Static bodies follow their transforms, not the other way round. Sleeping bodies haven't
        // moved, and writing them would only touch transforms for nothing.
        if (link.body->GetType() == b2_staticBody || !link.body->IsAwake()) continue;
        const b2Vec2& p = link.body->GetPosition();
        Transform& t = *link.transform;
        // The simulation knows only x and y, so the object's own z is carried over.
        t.SetPosition(Vector3(p.x, p.y, t.position().z));
        if (!link.body->IsFixedRotation()) t.SetRotation(Quaternion::Euler(0.f, 0.f, link.body->GetAngle() * Mathf::Rad2Deg));
        // Pose and stamp are read back after the write. Without this the next SyncTransforms would
        // take the simulation's own result for an outside move, and set and wake the body again.
        link.lastPosition = t.position();
        link.lastAngle = AngleOf(t);
        link.seenStamp = t.changeStamp();
    }
}

void PhysicsWorld2D::Step(float dt) {
    SyncTransforms();
    // 8 velocity and 3 position iterations.
    world_.Step(dt, 8, 3);
    WriteBack();
    FindTriggerPairs();
    std::vector<Event> events;
    // The queue is emptied before callbacks run, so they work on a private list and anything
    // queued meanwhile waits for a later dispatch.
    events.swap(queued_);
    Dispatch(events);
}

// Box2D calls this in the middle of its step, when bodies and fixtures must not be created or
// destroyed, so the contact is only recorded. The velocities are those before the new contact is
// solved.
void PhysicsWorld2D::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    Event event{EventKind::CollisionEnter, ColliderOf(fa), ColliderOf(fb), {}, {}};
    // B's velocity minus A's, as A sees it: A at (1, 0) and B at (-2, 0) give (-3, 0). Deliver
    // flips the sign for B. Spin isn't included.
    b2Vec2 rel = fb->GetBody()->GetLinearVelocity() - fa->GetBody()->GetLinearVelocity();
    event.relativeVelocity = {rel.x, rel.y};
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
        // Box2D's normal points from A to B; A's contact normal points from B towards A.
        event.contacts.push_back({{manifold.points[i].x, manifold.points[i].y}, {-manifold.normal.x, -manifold.normal.y}});
    queued_.push_back(std::move(event));
}

bool PhysicsWorld2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Triggers never touch physically; their overlaps are tracked in FindTriggerPairs.
    if (a->IsSensor() || b->IsSensor()) return false;
    // This replaces Box2D's default filter, so category bits and group indices on fixtures have no
    // effect; the layer matrix decides.
    return LayersCollide(ColliderOf(a)->gameObject().layer(), ColliderOf(b)->gameObject().layer());
}

// Collects this step's overlapping pairs from scratch and compares them with the last step's: in
// both is a stay, only now an enter, only before an exit. The set answers lookups, while the
// vector keeps the order in which callbacks go out.
void PhysicsWorld2D::FindTriggerPairs() {
    std::set<PairKey> now;
    std::vector<std::pair<Handle<Collider2D>, Handle<Collider2D>>> order;
    for (Collider2D* trigger : colliders_) {
        if (!trigger->isTrigger()) continue;
        for (b2Fixture* f : trigger->fixtures()) {
            for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                // The box query is a coarse first pass that can return near misses; b2TestOverlap
                // below settles it on the real shapes.
                std::vector<b2Fixture*> partners = FixturesIn(world_, f->GetAABB(child));
                // Partners in the order they joined the world, so enters come in a fixed order.
                std::stable_sort(partners.begin(), partners.end(), [](b2Fixture* x, b2Fixture* y) {
                    return ColliderOf(x)->joinOrder_ < ColliderOf(y)->joinOrder_;
                });
                for (b2Fixture* g : partners) {
                    Collider2D* other = ColliderOf(g);
                    // Shapes on the same body never count as overlapping, so a trigger doesn't
                    // report its own body's other colliders.
                    if (other == trigger || g->GetBody() == f->GetBody()) continue;
                    if (!LayersCollide(trigger->gameObject().layer(), other->gameObject().layer())) continue;
                    // Sorting the two keys makes (A, B) and (B, A) the same pair, so two triggers,
                    // or colliders of several pieces, are recorded once.
                    PairKey key = std::minmax(Key(*trigger), Key(*other));
                    if (now.count(key)) continue;
                    bool overlap = false;
                    for (int otherChild = 0; otherChild < g->GetShape()->GetChildCount() && !overlap; ++otherChild)
                        overlap = b2TestOverlap(f->GetShape(), child, g->GetShape(), otherChild,
                                                f->GetBody()->GetTransform(), g->GetBody()->GetTransform());
                    if (!overlap) continue;
                    now.insert(key);
                    order.emplace_back(trigger, other);
                }
            }
        }
    }
    for (auto& [a, b] : order) {
        PairKey key = std::minmax(Key(*a), Key(*b));
        queued_.push_back({triggerPairs_.count(key) ? EventKind::TriggerStay : EventKind::TriggerEnter, a, b, {}, {}});
    }
    for (auto& [a, b] : triggerOrder_) {
        Collider2D* ca = a.get();
        Collider2D* cb = b.get();
        if (!ca || !cb) continue;  // one side is gone: nobody left to tell both
        // The pair also ends when a collider left colliders_, stopped being a trigger or had its
        // layer ignored, since it wasn't found this time.
        if (!now.count(std::minmax(Key(*ca), Key(*cb)))) queued_.push_back({EventKind::TriggerExit, a, b, {}, {}});
    }
    // Collisions first, then trigger enters, stays and exits, each in the order found.
    std::stable_sort(queued_.begin(), queued_.end(),
                     [](const Event& x, const Event& y) { return int(x.kind) < int(y.kind); });
    // This step's pairs become the baseline for the next. They are moved only now because the
    // comparison above needs both sets.
    triggerPairs_ = std::move(now);
    triggerOrder_ = std::move(order);
}

// Tells one side of the pair about the other. The handles yield null once a collider is destroyed,
// and then neither side is called.
void PhysicsWorld2D::Deliver(const Event& event, bool toA) {
    Collider2D* self = (toA ? event.a : event.b).get();
    Collider2D* other = (toA ? event.b : event.a).get();
    if (!self || !other) return;
    std::vector<GameObject*> targets{&self->gameObject()};
    // A body on a parent object hears its children's contacts too; the test keeps an object
    // holding both from being called twice.
    if (Rigidbody2D* rb = self->attachedRigidbody(); rb && &rb->gameObject() != targets[0])
        targets.push_back(&rb->gameObject());
    Collision2D collision;
    if (event.kind == EventKind::CollisionEnter) {
        collision.collider = other;
        collision.otherCollider = self;
        collision.rigidbody = other->attachedRigidbody();
        collision.relativeVelocity = toA ? event.relativeVelocity : -event.relativeVelocity;
        collision.contacts = event.contacts;
        // Contacts were stored from A's point of view, so B gets the normals reversed: (0, 1) for
        // A becomes (0, -1) for B.
        if (!toA)
            for (ContactPoint2D& c : collision.contacts) c.normal = -c.normal;
    }
    for (GameObject* object : targets) {
        if (!object->activeInHierarchy()) continue;
        for (PhysicsCallbacks2D* handler : object->GetComponents<PhysicsCallbacks2D>()) {
            // A callback may have destroyed or switched off either side.
            if (!(toA ? event.a : event.b).get() || !(toA ? event.b : event.a).get()) return;
            // A standard exception from one handler is logged and the remaining handlers still
            // run.
            try {
                switch (event.kind) {
                    case EventKind::CollisionEnter: handler->OnCollisionEnter2D(collision); break;
                    case EventKind::TriggerEnter: handler->OnTriggerEnter2D(*other); break;
                    case EventKind::TriggerStay: handler->OnTriggerStay2D(*other); break;
                    case EventKind::TriggerExit: handler->OnTriggerExit2D(*other); break;
                }
            } catch (const std::exception& e) {
                Log::Error(fmt::format("physics callback on {} failed: {}", object->name(), e.what()));
            }
        }
    }
}

void PhysicsWorld2D::Dispatch(std::vector<Event>& events) {
    for (const Event& event : events) {
        // Side A hears the event before side B. What A's callback destroys is noticed by the
        // second call, which then delivers nothing.
        Deliver(event, true);
        Deliver(event, false);
    }
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapPoint(Vector2 point, int layerMask) {
    SyncTransforms();
    b2AABB box;
    // A tiny box around the point picks the candidates; TestPoint then decides exactly. Edge
    // shapes have no inside, so Box2D never reports a point in them.
    box.lowerBound.Set(point.x - 1e-4f, point.y - 1e-4f);
    box.upperBound.Set(point.x + 1e-4f, point.y + 1e-4f);
    std::vector<Collider2D*> hits;
    for (b2Fixture* f : FixturesIn(world_, box)) {
        Collider2D* c = ColliderOf(f);
        // The cast makes a mask of -1 mean all 32 bits and keeps the shift free of sign bits.
        if (!((static_cast<std::uint32_t>(layerMask) >> Slot(c->gameObject().layer())) & 1u)) continue;
        if (c->isTrigger() && !queriesHitTriggers) continue;
        // A collider cut into several pieces is listed once, even when the point lies on a shared
        // border.
        if (std::find(hits.begin(), hits.end(), c) != hits.end()) continue;
        if (f->TestPoint(b2Vec2(point.x, point.y))) hits.push_back(c);
    }
    // At equal z the later joiner comes first: join orders 4 and 9 give 9, then 4.
    std::sort(hits.begin(), hits.end(), [](Collider2D* x, Collider2D* y) {
        float zx = x->transform().position().z, zy = y->transform().position().z;
        if (zx != zy) return zx < zy;
        return x->joinOrder_ > y->joinOrder_;
    });
    return hits;
}

}  // namespace engine
