// The Physics2D facade over the current runtime's world.
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

// Forwards static calls to the world that PhysicsWorld2D::Get returns, converting between engine
// and Box2D vectors; no state is held here.
Vector2 Physics2D::gravity() {
    b2Vec2 g = PhysicsWorld2D::Get().world().GetGravity();
    return {g.x, g.y};
}

void Physics2D::SetGravity(Vector2 gravity) { PhysicsWorld2D::Get().world().SetGravity(b2Vec2(gravity.x, gravity.y)); }

// The world stores which layers collide, while this interface speaks of ignoring them, hence the
// negation here and in the getter.
void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld2D::Get().SetLayersCollide(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    return !PhysicsWorld2D::Get().LayersCollide(layerA, layerB);
}

bool Physics2D::queriesHitTriggers() { return PhysicsWorld2D::Get().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { PhysicsWorld2D::Get().queriesHitTriggers = hit; }

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    auto hits = PhysicsWorld2D::Get().OverlapPoint(point, layerMask);
    // The list comes sorted, so its first entry is the collider in front; no hit gives null.
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    return PhysicsWorld2D::Get().OverlapPoint(point, layerMask);
}

}  // namespace engine
