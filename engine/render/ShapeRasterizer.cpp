// Signed-distance drawing of the catalogue's shapes: a pixel's coverage is how far its centre
// lies inside the edge, clamped to one pixel, which gives smooth edges without supersampling.
#include "engine/render/ShapeRasterizer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/render/TextRasterizer.h"

namespace engine::render {

namespace {

using Distance = std::function<float(Vector2)>;  // negative inside

// Shrinks the box by the radius, measures the distance to that inner box, then takes the radius
// off again, which rounds the corners. For a 10 x 10 box at the origin with radius 2, the point
// (9.5, 5) has qx = 4.5 - 3 = 1.5 and qy = -3, giving 1.5 - 2 = -0.5: half a pixel inside. The
// radius is cut to half the shorter side, so a large one gives a pill shape.
float RoundRectDistance(const Rect& r, float radius, Vector2 p) {
    radius = std::min({radius, r.width / 2.f, r.height / 2.f});
    Vector2 c = r.center();
    float qx = std::fabs(p.x - c.x) - (r.width / 2.f - radius);
    float qy = std::fabs(p.y - c.y) - (r.height / 2.f - radius);
    float outside = Vector2{std::max(qx, 0.f), std::max(qy, 0.f)}.magnitude();
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

float EllipseDistance(const Rect& r, Vector2 p) {
    // Half-axes of at least 0.5 keep the divisions below valid for a flat or empty box.
    float rx = std::max(r.width / 2.f, 0.5f), ry = std::max(r.height / 2.f, 0.5f);
    Vector2 c = r.center();
    Vector2 q{(p.x - c.x) / rx, (p.y - c.y) / ry};
    float k = q.magnitude();
    // At the centre there is no direction to follow, so the shorter half-axis is returned as the
    // depth.
    if (k < 1e-6f) return -std::min(rx, ry);
    // Distance along the ray, scaled by the local radius: exact for circles, close for ellipses.
    Vector2 edge{q.x / k * rx, q.y / k * ry};
    return (k - 1.f) * edge.magnitude();
}

// Clamping t keeps the nearest point between the ends. When both ends coincide, t is 0 and the
// result is the distance to that single point.
float SegmentDistance(Vector2 a, Vector2 b, Vector2 p) {
    Vector2 ab = b - a, ap = p - a;
    float len2 = ab.sqrMagnitude();
    float t = len2 > 0.f ? Mathf::Clamp01(Vector2::Dot(ap, ab) / len2) : 0.f;
    return (p - (a + ab * t)).magnitude();
}

// The size comes from the nearest edge and the sign from counting the edges crossed by a ray to
// the right; an odd count means inside. j starts at the last corner, which closes the outline.
float PolygonDistance(const std::vector<Vector2>& pts, Vector2 p) {
    float best = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        best = std::min(best, SegmentDistance(pts[j], pts[i], p));
        // Comparing both ends with the same strict test counts a shared corner consistently and
        // skips level edges, so the division below never has a zero divisor.
        if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
            p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
            inside = !inside;
    }
    return inside ? -best : best;
}

// Distance to the nearest segment less half the thickness, which makes the ends and the joins
// round.
float PolylineDistance(const std::vector<Vector2>& pts, float width, Vector2 p) {
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < pts.size(); ++i) best = std::min(best, SegmentDistance(pts[i - 1], pts[i], p));
    return best - width / 2.f;
}

Rect BoundsOf(const Shape& s) {
    switch (s.kind) {
        case ShapeKind::RoundRect:
        case ShapeKind::Ellipse: return s.rect;
        case ShapeKind::Circle: return {s.center.x - s.radius, s.center.y - s.radius, s.radius * 2.f, s.radius * 2.f};
        case ShapeKind::Polygon:
        case ShapeKind::Line: {
            if (s.points.empty()) return {};
            float x0 = s.points[0].x, y0 = s.points[0].y, x1 = x0, y1 = y0;
            for (Vector2 p : s.points) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            // The points lie on the middle of a line, so half its thickness is added on each side.
            // Outlines need no room, as they are drawn inside the edge.
            float pad = s.kind == ShapeKind::Line ? s.width / 2.f : 0.f;
            return {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
        }
        case ShapeKind::Text: return {};
    }
    return {};
}

// The returned function refers to the shape and does not copy it, so it must not outlive the
// shape. Text yields an empty function that must not be called; DrawShape deals with text before
// coming here.
Distance DistanceOf(const Shape& s) {
    switch (s.kind) {
        case ShapeKind::RoundRect: return [&s](Vector2 p) { return RoundRectDistance(s.rect, s.radius, p); };
        case ShapeKind::Ellipse: return [&s](Vector2 p) { return EllipseDistance(s.rect, p); };
        case ShapeKind::Circle: return [&s](Vector2 p) { return (p - s.center).magnitude() - s.radius; };
        case ShapeKind::Polygon: return [&s](Vector2 p) { return PolygonDistance(s.points, p); };
        case ShapeKind::Line: return [&s](Vector2 p) { return PolylineDistance(s.points, s.width, p); };
        case ShapeKind::Text: break;
    }
    return {};
}

void DrawText(Image& image, const Shape& s) {
    TextSettings settings;
    settings.fontSize = s.textSize;
    settings.fontStyle = s.bold ? FontStyle::Bold : FontStyle::Normal;
    settings.color = s.fill.value_or(Color::black());
    settings.richText = false;
    Image text = RasterizeText(s.text, settings);
    int x = static_cast<int>(std::lround(s.center.x - text.width() / 2.f));
    int y = static_cast<int>(std::lround(s.center.y - text.height() / 2.f));
    if (s.outline && s.outlineWidth > 0.f) {
        // A text outline: the text in the outline colour stamped all around it.
        settings.color = *s.outline;
        Image ring = RasterizeText(s.text, settings);
        // An outline thinner than half a pixel would round to 0 and vanish, so it is at least 1.
        int w = std::max(1, static_cast<int>(std::lround(s.outlineWidth)));
        // Stamps at the offsets within a disc of radius w: for w = 2, (2, 0) is used but (2, 1) is
        // not, as 4 + 1 exceeds 4. The text drawn last covers the middle.
        for (int dy = -w; dy <= w; ++dy)
            for (int dx = -w; dx <= w; ++dx)
                if ((dx || dy) && dx * dx + dy * dy <= w * w) image.DrawImage(ring, x + dx, y + dy);
    }
    image.DrawImage(text, x, y);
}

}  // namespace

void DrawShape(Image& image, const Shape& shape) {
    if (shape.kind == ShapeKind::Text) {
        DrawText(image, shape);
        return;
    }
    // Two corners enclose no area and one point makes no segment, so such shapes draw nothing.
    if ((shape.kind == ShapeKind::Polygon && shape.points.size() < 3) ||
        (shape.kind == ShapeKind::Line && shape.points.size() < 2))
        return;
    Distance distance = DistanceOf(shape);
    Rect b = BoundsOf(shape);
    // The box gets a pixel of margin for the soft edge and is cut to the picture. A shape wholly
    // outside leaves the end before the start, and the loops do not run.
    int x0 = std::max(0, static_cast<int>(std::floor(b.xMin())) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(b.yMin())) - 1);
    int x1 = std::min(image.width() - 1, static_cast<int>(std::ceil(b.xMax())) + 1);
    int y1 = std::min(image.height() - 1, static_cast<int>(std::ceil(b.yMax())) + 1);
    // Lines are drawn in their outline colour when they have no fill.
    std::optional<Color> fill = shape.fill;
    if (shape.kind == ShapeKind::Line && !fill) fill = shape.outline;
    // A line has already used its outline colour as fill, so no second band is laid over it.
    float ow = shape.kind == ShapeKind::Line ? 0.f : shape.outlineWidth;
    for (int y = y0; y <= y1; ++y) {
        float t = b.height > 0.f ? Mathf::Clamp01((y + 0.5f - b.yMin()) / b.height) : 0.f;
        for (int x = x0; x <= x1; ++x) {
            float d = distance({x + 0.5f, y + 0.5f});
            // A pixel centre on the edge is covered by half; half a pixel inside gives 1, and half
            // a pixel outside gives 0.
            float inside = Mathf::Clamp01(0.5f - d);
            if (inside <= 0.f) continue;
            if (fill) {
                Color c = shape.fillBottom ? Color::Lerp(*fill, *shape.fillBottom, t) : *fill;
                image.Blend(x, y, c, inside);
            }
            if (shape.outline && ow > 0.f) {
                // The band runs from the edge to ow inside it, measured from its middle. With ow =
                // 4, d = -2 gives full cover, d = -4 gives a half and d = -5 gives none.
                float band = Mathf::Clamp01(0.5f - (std::fabs(d + ow / 2.f) - ow / 2.f));
                image.Blend(x, y, *shape.outline, std::min(band, inside));
            }
        }
    }
}

}  // namespace engine::render
