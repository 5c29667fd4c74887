// Draws simple vector shapes into a picture with smooth edges: rounded rectangles, circles,
// ellipses, polygons, thick lines and centred text. Each shape has a fill (optionally a top-to-
// bottom gradient) and an outline drawn inside its edge. The art catalogue's sprites are made
// of these. Coordinates are pixels, y down.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine::render {

enum class ShapeKind { RoundRect, Circle, Ellipse, Polygon, Line, Text };

struct Shape {
    ShapeKind kind = ShapeKind::RoundRect;
    Rect rect;                    // RoundRect: the box; Ellipse: the bounding box
    float radius = 0.f;           // RoundRect corner radius; Circle radius
    Vector2 center;               // Circle centre; Text centre
    std::vector<Vector2> points;  // Polygon corners; Line: the two ends (or a polyline)
    float width = 1.f;            // Line thickness
    std::optional<Color> fill;    // none: not filled
    std::optional<Color> fillBottom;  // gradient end colour at the bottom of the shape
    std::optional<Color> outline;
    float outlineWidth = 0.f;
    std::string text;             // Text: UTF-8
    int textSize = 16;            // Text: pixels
    bool bold = false;
};

// Lays the shape over what the picture already holds.
void DrawShape(Image& image, const Shape& shape);

}  // namespace engine::render
