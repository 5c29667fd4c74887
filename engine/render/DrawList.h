// The immediate drawing API every part of the engine draws through (sprites, lines, particles,
// UI, text): textured triangles in target pixels (x right, y down, origin top-left) with a
// colour per vertex, a blend mode and an optional clip rectangle. A list is filled for one
// target and handed to a backend, which draws its commands in order; consecutive commands that
// share texture, blend and clip are drawn as one batch.
//
//   render::DrawList list;
//   list.AddRect(texture.get(), {10, 10, 64, 64}, {0, 0, 1, 1}, Color::white());
//   list.PushClipRect({0, 0, 100, 100});  ... list.PopClipRect();
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {
class Texture2D;
}

namespace engine::render {

enum class BlendMode { Alpha, Additive, Multiply, Opaque };

// Laid out as SDL_Vertex (position, colour bytes, texture coordinate) so batches go to SDL as is.
struct Vertex {
    Vector2 position;
    Rgba8 color{255, 255, 255, 255};
    Vector2 uv;
};
static_assert(sizeof(Vertex) == 20, "vertex layout is shared with the SDL backend");

// Pixel rectangle with integer edges, as scissor rectangles and read-backs need.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend constexpr bool operator==(PixelRect, PixelRect) = default;
};

struct DrawCommand {
    const Texture2D* texture = nullptr;  // null: untextured, the vertex colour alone
    BlendMode blend = BlendMode::Alpha;
    std::optional<PixelRect> clip;
    std::uint32_t firstIndex = 0, indexCount = 0;  // into DrawList::indices()
};

class DrawList {
public:
    // Corners in order top-left, top-right, bottom-right, bottom-left; uv is (u, v, width,
    // height) with v from the top of the texture.
    void AddQuad(const Texture2D* texture, const Vector2 (&corners)[4], Rect uv, Color color,
                 BlendMode blend = BlendMode::Alpha);
    // Quads drawn with the texture, four vertices each (top-left, top-right, bottom-right,
    // bottom-left). Returns the list's copies, which the caller may still move or tint; do not
    // keep the span: the next addition may move the vertices.
    std::span<Vertex> AddQuads(const Texture2D* texture, std::span<const Vertex> quads, BlendMode blend = BlendMode::Alpha);
    // Axis-aligned rectangle in target pixels.
    void AddRect(const Texture2D* texture, Rect rect, Rect uv, Color color, BlendMode blend = BlendMode::Alpha);
    void AddSolidRect(Rect rect, Color color, BlendMode blend = BlendMode::Alpha) {
        AddRect(nullptr, rect, {0, 0, 1, 1}, color, blend);
    }
    // Triangles over the given vertices (three indices per triangle, into `vertices`).
    void AddTriangles(const Texture2D* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                      BlendMode blend = BlendMode::Alpha);

    // Clipping nests: a pushed rectangle is cut to the one already in force.
    void PushClipRect(PixelRect clip);
    void PopClipRect();
    std::optional<PixelRect> currentClip() const;

    void Clear();
    // Appends another list's commands (drawn after this list's own).
    void Append(const DrawList& other);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    bool empty() const { return commands_.empty(); }

private:
    // Starts a command or extends the last one when texture, blend and clip match.
    DrawCommand& CommandFor(const Texture2D* texture, BlendMode blend);

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawCommand> commands_;
    std::vector<PixelRect> clipStack_;
};

inline PixelRect Intersect(PixelRect a, PixelRect b) {
    const int x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
    const int x1 = a.x + a.width < b.x + b.width ? a.x + a.width : b.x + b.width;
    const int y1 = a.y + a.height < b.y + b.height ? a.y + a.height : b.y + b.height;
    return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
}
// The part of the triangles inside the rectangle, with positions, colours and texture
// coordinates cut to its edges; appended to `outVertices` / `outIndices`.
void ClipTriangles(std::span<const Vertex> vertices, std::span<const int> indices, PixelRect clip,
                   std::vector<Vertex>& outVertices, std::vector<int>& outIndices);
PixelRect ToPixelRect(Rect r);  // edges rounded outwards

}  // namespace engine::render
