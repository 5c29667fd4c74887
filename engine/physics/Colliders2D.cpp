// Shape building for the collider kinds. Polygons that Box2D cannot take whole (concave, or
// more than 8 points) are cut into triangles by ear clipping.
#include "engine/physics/Colliders2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <box2d/box2d.h>

namespace engine {
namespace {

// Turns each collider's local points or sizes into Box2D shapes with offset and scale baked in.
// The setters validate their input, store it and call Rebuild, while MakeShapes reads the stored
// fields, so the store has to come first. Polygons are made counter-clockwise, then kept whole or
// passed to Triangulate. Box and polygon pieces go through AddPolygon, which drops degenerate
// ones, so a collider may end up with no shape.
b2Vec2 Scaled(Vector2 p, Vector2 offset, Vector2 scale) { return b2Vec2((p.x + offset.x) * scale.x, (p.y + offset.y) * scale.y); }

// Twice the signed area of triangle o, a, b: positive for a left turn, zero when the points are in
// line. (0,0), (1,0), (0,1) gives 1.
float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float SignedArea(const std::vector<b2Vec2>& pts) {
    float area = 0.f;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const b2Vec2& a = pts[i];
        const b2Vec2& b = pts[(i + 1) % pts.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Expects counter-clockwise points, where a negative cross means a right turn. Points in line give
// zero and still pass.
bool IsConvex(const std::vector<b2Vec2>& ccw) {
    for (std::size_t i = 0; i < ccw.size(); ++i)
        if (Cross(ccw[i], ccw[(i + 1) % ccw.size()], ccw[(i + 2) % ccw.size()]) < 0.f) return false;
    return true;
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside, so they stop a corner from
// being clipped.
bool InTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    return Cross(a, b, p) >= 0.f && Cross(b, c, p) >= 0.f && Cross(c, a, p) >= 0.f;
}

// Box2D aborts on a polygon whose points weld into fewer than three or that has no area (a
// collider scaled to nothing); such a piece is left out instead.
bool BoxTwoCanTake(const b2Vec2* pts, int count) {
    const float weld = 0.5f * b2_linearSlop;
    int distinct = 0;
    for (int i = 0; i < count; ++i) {
        bool unique = true;
        for (int j = 0; j < i && unique; ++j) unique = b2DistanceSquared(pts[i], pts[j]) > weld * weld;
        distinct += unique;
    }
    float area = 0.f;
    for (int i = 0; i < count; ++i) area += b2Cross(pts[i], pts[(i + 1) % count]);
    // The absolute area accepts either winding. A triangle with legs of 0.004 has area 0.000008
    // and is left out.
    return distinct >= 3 && 0.5f * std::fabs(area) > 1e-5f;
}

void AddPolygon(std::vector<std::unique_ptr<b2Shape>>& shapes, const b2Vec2* pts, int count) {
    if (!BoxTwoCanTake(pts, count)) return;
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(pts, count);
    shapes.push_back(std::move(shape));
}

// Counter-clockwise points -> triangles (ear clipping; slivers are skipped).
std::vector<std::unique_ptr<b2Shape>> Triangulate(std::vector<b2Vec2> pts) {
    std::vector<std::unique_ptr<b2Shape>> shapes;
    while (pts.size() > 3) {
        bool clipped = false;
        for (std::size_t i = 0; i < pts.size() && !clipped; ++i) {
            // Adding the size before subtracting 1 keeps the unsigned index from wrapping below
            // zero: at i = 0 the previous point is the last one.
            b2Vec2 a = pts[(i + pts.size() - 1) % pts.size()], b = pts[i], c = pts[(i + 1) % pts.size()];
            if (Cross(a, b, c) <= 0.f) continue;  // reflex corner
            bool ear = true;
            // The tip is skipped by address, its neighbours by value, so a repeated copy of a
            // neighbour doesn't block the ear.
            for (const b2Vec2& p : pts)
                if (&p != &pts[i] && p != a && p != c && InTriangle(p, a, b, c)) ear = false;
            if (!ear) continue;
            b2Vec2 tri[3] = {a, b, c};
            AddPolygon(shapes, tri, 3);
            // The corner goes even when AddPolygon dropped its triangle, so the outline shrinks on
            // each pass and the loop ends. Five points give two clips plus the final triangle.
            pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;  // self-crossing outline: keep what was cut
    }
    if (pts.size() == 3) AddPolygon(shapes, pts.data(), 3);
    return shapes;
}

}  // namespace

void BoxCollider2D::SetSize(Vector2 size) {
    // Written as a negated test so that NaN is refused along with zero and negatives.
    if (!(size.x > 0.f && size.y > 0.f)) throw std::invalid_argument("BoxCollider2D: the size must be positive");
    size_ = size;
    Rebuild();
}

std::vector<std::unique_ptr<b2Shape>> BoxCollider2D::MakeShapes(Vector2 scale) const {
    // Size (2, 1) under scale (3, 2) gives half extents 3 and 1; the offset is scaled in the same
    // way.
    const float hx = size_.x * 0.5f * scale.x, hy = size_.y * 0.5f * scale.y;
    const float cx = offset().x * scale.x, cy = offset().y * scale.y;
    const b2Vec2 corners[4] = {{cx - hx, cy - hy}, {cx + hx, cy - hy}, {cx + hx, cy + hy}, {cx - hx, cy + hy}};
    std::vector<std::unique_ptr<b2Shape>> shapes;
    AddPolygon(shapes, corners, 4);
    return shapes;
}

void CircleCollider2D::SetRadius(float radius) {
    if (!(radius > 0.f)) throw std::invalid_argument("CircleCollider2D: the radius must be positive");
    radius_ = radius;
    Rebuild();
}

std::vector<std::unique_ptr<b2Shape>> CircleCollider2D::MakeShapes(Vector2 scale) const {
    std::vector<std::unique_ptr<b2Shape>> shapes;
    // A circle can't become an ellipse, so the larger scale wins: radius 0.5 under scale (2, 1)
    // becomes 1.
    const float radius = radius_ * std::max(scale.x, scale.y);
    if (radius < b2_linearSlop) return shapes;  // scaled to nothing
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_radius = radius;
    circle->m_p.Set(offset().x * scale.x, offset().y * scale.y);
    shapes.push_back(std::move(circle));
    return shapes;
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    if (points.size() < 3) throw std::invalid_argument("PolygonCollider2D: a polygon needs three points");
    points_ = std::move(points);
    Rebuild();
}

std::vector<std::unique_ptr<b2Shape>> PolygonCollider2D::MakeShapes(Vector2 scale) const {
    std::vector<b2Vec2> pts;
    for (Vector2 p : points_) pts.push_back(Scaled(p, offset(), scale));
    // IsConvex and Triangulate both rely on counter-clockwise order. Testing after scaling also
    // covers an outline mirrored by a negative scale on one axis.
    if (SignedArea(pts) < 0.f) std::reverse(pts.begin(), pts.end());
    if (pts.size() <= b2_maxPolygonVertices && IsConvex(pts)) {
        std::vector<std::unique_ptr<b2Shape>> shapes;
        AddPolygon(shapes, pts.data(), static_cast<int>(pts.size()));
        return shapes;
    }
    return Triangulate(std::move(pts));
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    if (points.size() < 2) throw std::invalid_argument("EdgeCollider2D: an edge needs two points");
    points_ = std::move(points);
    Rebuild();
}

std::vector<std::unique_ptr<b2Shape>> EdgeCollider2D::MakeShapes(Vector2 scale) const {
    std::vector<std::unique_ptr<b2Shape>> shapes;
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        b2Vec2 a = Scaled(points_[i], offset(), scale), b = Scaled(points_[i + 1], offset(), scale);
        // Segments shorter than Box2D's slop are left out; the remaining ones keep their own end
        // points.
        if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) continue;
        auto edge = std::make_unique<b2EdgeShape>();
        edge->SetTwoSided(a, b);
        shapes.push_back(std::move(edge));
    }
    return shapes;
}

}  // namespace engine
