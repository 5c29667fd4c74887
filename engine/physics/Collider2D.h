// Base of the 2D colliders: a shape (made by the subclass) placed by the object's transform,
// with an offset, a trigger flag and a friction/bounce material. A collider joins the body of
// the nearest Rigidbody2D on its object or a parent, or else a static body of its own.
// Switching the component off (SetEnabled(false), or deactivating the object) removes its shape
// from the world; callbacks are dispatched after the step, so a switch made in one takes effect
// for the next step, and the pair's exit is reported then.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"

class b2Body;
class b2Fixture;
class b2Shape;
struct b2Transform;

namespace engine {

class Rigidbody2D;

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.f;
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    PhysicsMaterial2D sharedMaterial() const { return material_; }
    void SetSharedMaterial(PhysicsMaterial2D material);
    float density() const { return density_; }
    void SetDensity(float density);

    // The Rigidbody2D this collider moves with, or null for a collider of its own static body.
    Rigidbody2D* attachedRigidbody() const;

    // World-space box around the shape, from the transform as it is now.
    Bounds bounds() const;
    bool OverlapPoint(Vector2 point) const;
    // The point of the shape nearest to `position` (the position itself when inside).
    Vector2 ClosestPoint(Vector2 position) const;
    bool IsTouching(const Collider2D& other) const;

    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }

protected:
    Collider2D() = default;
    void OnEnable() override;
    void OnDisable() override;
    // Shapes in the collider's own space (offset included, object scale applied); a polygon
    // that Box2D cannot take whole comes as several convex pieces.
    virtual std::vector<std::unique_ptr<b2Shape>> MakeShapes(Vector2 scale) const = 0;
    // Rebuilds the shape after a setting changed.
    void Rebuild();
    bool ScaleChanged() const;  // the object was scaled since the shapes were made

private:
    friend class PhysicsWorld2D;
    friend class Rigidbody2D;
    // Calls visit(shape, world transform) for each shape, placed by the transforms as they are now.
    template <class Visit>
    void ForEachWorldShape(Visit visit) const;

    bool isTrigger_ = false;
    Vector2 offset_;
    PhysicsMaterial2D material_;
    float density_ = 1.f;
    std::vector<b2Fixture*> fixtures_;
    b2Body* ownBody_ = nullptr;  // the static body of a collider without a Rigidbody2D
    b2Body* hostBody_ = nullptr; // the body the fixtures hang on
    bool registered_ = false;
    std::uint64_t joinOrder_ = 0;  // when it last joined the world: orders callbacks and queries
    Vector2 builtScale_;           // the object's scale the shapes were made for
    std::uint64_t checkedStamp_ = 0;  // the transform's change stamp when the scale was last compared
};

}  // namespace engine
