// Collider membership in the world: shapes hung on the rigid body (or a static body of their
// own), rebuilt when a setting changes, and the shape queries that read the transform as it is.
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>
#include <box2d/b2_distance.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Ties a collider to Box2D and answers shape questions about it. OnEnable picks a host body, the
// rigidbody's or a static one of its own, and hangs the shapes from MakeShapes on it as fixtures;
// OnDisable undoes this, and Rebuild runs both so that a changed setting takes effect. The shape
// queries share ForEachWorldShape, which pairs each shape with a pose taken from the current
// transform. Poses carry no scale: it is built into the shapes, and builtScale_ remembers which
// scale that was.
b2Transform PoseOf(const Transform& t) {
    Vector3 p = t.position();
    return b2Transform(b2Vec2(p.x, p.y), b2Rot(t.eulerAngles().z * Mathf::Deg2Rad));
}

// Moves a shape from the collider's space into the host body's space.
void Place(b2Shape& shape, const b2Transform& xf) {
    switch (shape.GetType()) {
        case b2Shape::e_circle: {
            auto& circle = static_cast<b2CircleShape&>(shape);
            circle.m_p = b2Mul(xf, circle.m_p);
            break;
        }
        case b2Shape::e_polygon: {
            auto& polygon = static_cast<b2PolygonShape&>(shape);
            b2Vec2 points[b2_maxPolygonVertices];
            for (int i = 0; i < polygon.m_count; ++i) points[i] = b2Mul(xf, polygon.m_vertices[i]);
            // Set recomputes the normals and centroid, which moving the vertices alone would leave
            // stale.
            polygon.Set(points, polygon.m_count);
            break;
        }
        case b2Shape::e_edge: {
            auto& edge = static_cast<b2EdgeShape&>(shape);
            edge.SetTwoSided(b2Mul(xf, edge.m_vertex1), b2Mul(xf, edge.m_vertex2));
            break;
        }
        default: break;
    }
}

// Signs are dropped, so a mirrored object with scale (-2, 1) gets shapes scaled by (2, 1), and
// flipping it does not count as a scale change.
Vector2 ScaleOf(const Transform& t) {
    Vector3 s = t.lossyScale();
    return {std::fabs(s.x), std::fabs(s.y)};
}

}  // namespace

Collider2D::~Collider2D() {
    // Normally OnDisable has let go already; this covers a world torn down out of order.
    if (registered_ && PhysicsWorld2D::Existing()) OnDisable();
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(true); }

void Collider2D::OnEnable() {
    PhysicsWorld2D& world = PhysicsWorld2D::Get();
    Rigidbody2D* rb = attachedRigidbody();
    b2Transform relative;
    relative.SetIdentity();
    if (rb && rb->body()) {
        hostBody_ = rb->body();
        b2Transform host = PoseOf(rb->transform());
        // The collider's pose seen from the host: with both unrotated, a host at (10, 0) and a
        // collider at (12, 1) give an offset of (2, 1).
        relative = b2MulT(host, PoseOf(transform()));
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        ownBody_ = world.CreateBody(transform(), def);
        hostBody_ = ownBody_;
    }
    builtScale_ = ScaleOf(transform());
    checkedStamp_ = transform().changeStamp();
    for (auto& shape : MakeShapes(builtScale_)) {
        Place(*shape, relative);
        b2FixtureDef def;
        def.shape = shape.get();
        def.density = density_;
        def.friction = material_.friction;
        def.restitution = material_.bounciness;
        def.isSensor = isTrigger_;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        // Box2D clones the shape, so the one made here may die with the loop's list.
        fixtures_.push_back(hostBody_->CreateFixture(&def));
    }
    world.AddCollider(*this);
    registered_ = true;
    if (rb && rb->body()) rb->ApplySettings();
}

void Collider2D::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    PhysicsWorld2D* world = PhysicsWorld2D::Existing();
    if (world) world->RemoveCollider(*this);
    if (ownBody_) {
        if (world) world->DestroyBody(ownBody_);  // takes the fixtures with it
    } else if (hostBody_) {
        for (b2Fixture* f : fixtures_) hostBody_->DestroyFixture(f);
        // The parents may have changed since OnEnable, so settings are reapplied only if the
        // rigidbody found now still owns the body that lost the fixtures.
        if (Rigidbody2D* rb = attachedRigidbody(); rb && rb->body() == hostBody_) rb->ApplySettings();
    }
    fixtures_.clear();
    ownBody_ = nullptr;
    hostBody_ = nullptr;
}

bool Collider2D::ScaleChanged() const { return registered_ && !(ScaleOf(transform()) == builtScale_); }

// OnDisable has to come first, since OnEnable appends to fixtures_ and would hang a second set.
// While unregistered nothing happens; the stored settings are read at the next OnEnable.
void Collider2D::Rebuild() {
    if (!registered_) return;
    OnDisable();
    OnEnable();
}

void Collider2D::SetIsTrigger(bool trigger) { isTrigger_ = trigger; Rebuild(); }
void Collider2D::SetOffset(Vector2 offset) { offset_ = offset; Rebuild(); }
void Collider2D::SetSharedMaterial(PhysicsMaterial2D material) { material_ = material; Rebuild(); }
void Collider2D::SetDensity(float density) { density_ = density; Rebuild(); }

// Registered colliders visit their live fixtures, whose shapes are in the host body's space;
// others get temporary shapes in the collider's own space, at the current scale. A visitor must
// not keep the shape reference.
template <class Visit>
void Collider2D::ForEachWorldShape(Visit visit) const {
    if (registered_ && hostBody_) {
        // The host's pose read from its transform now, not from the last step.
        const Transform* host = ownBody_ ? &transform() : &attachedRigidbody()->transform();
        b2Transform xf = PoseOf(*host);
        for (b2Fixture* f : fixtures_) visit(*f->GetShape(), xf);
        return;
    }
    b2Transform xf = PoseOf(transform());
    for (auto& shape : MakeShapes(ScaleOf(transform()))) visit(*shape, xf);
}

Bounds Collider2D::bounds() const {
    bool any = false;
    b2AABB box;
    ForEachWorldShape([&](const b2Shape& shape, const b2Transform& xf) {
        for (int child = 0; child < shape.GetChildCount(); ++child) {
            b2AABB part;
            shape.ComputeAABB(&part, xf, child);
            if (shape.GetType() != b2Shape::e_circle) {
                // Box2D pads polygons and edges by a thin skin; the bounds are the outline's.
                b2Vec2 skin(shape.m_radius, shape.m_radius);
                part.lowerBound += skin;
                part.upperBound -= skin;
            }
            if (any) box.Combine(part);
            else box = part;
            any = true;
        }
    });
    float z = transform().position().z;
    if (!any) return Bounds(Vector3(transform().position()), Vector3::zero());
    b2Vec2 c = box.GetCenter(), e = box.GetExtents();
    // GetExtents gives half-sizes while Bounds takes the full size, hence the doubling; the box is
    // flat in z.
    return Bounds(Vector3(c.x, c.y, z), Vector3(2.f * e.x, 2.f * e.y, 0.f));
}

// An edge encloses no area and Box2D's point test is false for it, so a collider made only of
// edges contains no point.
bool Collider2D::OverlapPoint(Vector2 point) const {
    bool inside = false;
    ForEachWorldShape([&](const b2Shape& shape, const b2Transform& xf) {
        inside = inside || shape.TestPoint(xf, b2Vec2(point.x, point.y));
    });
    return inside;
}

// A point inside comes back unchanged, as does any point when there are no shapes; otherwise the
// nearest point over all shapes wins.
Vector2 Collider2D::ClosestPoint(Vector2 position) const {
    if (OverlapPoint(position)) return position;
    Vector2 best = position;
    float bestDistance = Mathf::Infinity;
    b2Vec2 p(position.x, position.y);
    ForEachWorldShape([&](const b2Shape& shape, const b2Transform& xf) {
        for (int child = 0; child < shape.GetChildCount(); ++child) {
            b2DistanceInput input;
            input.proxyA.Set(&shape, child);
            input.proxyB.Set(&p, 1, 0.f);
            input.transformA = xf;
            input.transformB.SetIdentity();
            // For a unit circle at the origin and a point at (3, 0), counting the radius moves the
            // result from the centre to (1, 0).
            input.useRadii = shape.GetType() == b2Shape::e_circle;  // a polygon's skin is no part of it
            b2SimplexCache cache;
            cache.count = 0;
            b2DistanceOutput output;
            b2Distance(&output, &cache, &input);
            if (output.distance < bestDistance) {
                bestDistance = output.distance;
                best = {output.pointA.x, output.pointA.y};
            }
        }
    });
    return best;
}

// Tests the shapes at their current poses instead of reading the world's contacts, so it does not
// depend on a physics step.
bool Collider2D::IsTouching(const Collider2D& other) const {
    bool touching = false;
    ForEachWorldShape([&](const b2Shape& mine, const b2Transform& myXf) {
        other.ForEachWorldShape([&](const b2Shape& theirs, const b2Transform& theirXf) {
            // The touching checks also protect the result: without them a later pair that does not
            // overlap would overwrite true with false.
            for (int i = 0; i < mine.GetChildCount() && !touching; ++i)
                for (int j = 0; j < theirs.GetChildCount() && !touching; ++j)
                    touching = b2TestOverlap(&mine, i, &theirs, j, myXf, theirXf);
        });
    });
    return touching;
}

}  // namespace engine
