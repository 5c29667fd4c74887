// The collider shapes: box, circle, polygon (one closed path of points, convex or not) and edge
// (an open chain of points). Sizes are in the object's local units; the object's scale applies.
#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

protected:
    std::vector<std::unique_ptr<b2Shape>> MakeShapes(Vector2 scale) const override;

private:
    Vector2 size_ = Vector2::one();
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    std::vector<std::unique_ptr<b2Shape>> MakeShapes(Vector2 scale) const override;

private:
    float radius_ = 0.5f;
};

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    // At least three points, in order around the outline.
    void SetPoints(std::vector<Vector2> points);

protected:
    std::vector<std::unique_ptr<b2Shape>> MakeShapes(Vector2 scale) const override;

private:
    std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);  // at least two

protected:
    std::vector<std::unique_ptr<b2Shape>> MakeShapes(Vector2 scale) const override;

private:
    std::vector<Vector2> points_{{-0.5f, 0.f}, {0.5f, 0.f}};
};

}  // namespace engine
