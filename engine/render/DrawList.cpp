// Filling and batching of draw lists.
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::render {

// Gathers textured triangles into shared vertex and index arrays and groups them into commands,
// each covering one run of indices. The adding methods get their command from CommandFor, append
// their indices and then raise its indexCount by the same number; the next call relies on that
// count to see whether the last command can grow. The top of the clip stack is copied into a
// command when it starts. ClipTriangles stands apart from any list and cuts triangles on the CPU.
PixelRect ToPixelRect(Rect r) {
    int x0 = static_cast<int>(std::floor(r.xMin())), y0 = static_cast<int>(std::floor(r.yMin()));
    int x1 = static_cast<int>(std::ceil(r.xMax())), y1 = static_cast<int>(std::ceil(r.yMax()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

namespace {
Vertex LerpVertex(const Vertex& a, const Vertex& b, float t) {
    auto mix = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (static_cast<float>(y) - x) * t));
    };
    return {Vector2::LerpUnclamped(a.position, b.position, t),
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
            Vector2::LerpUnclamped(a.uv, b.uv, t)};
}

// One Sutherland-Hodgman pass: keeps the side of the edge where inside(v) >= 0.
template <class Inside>
void ClipPolygon(std::vector<Vertex>& polygon, Inside inside) {
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        // Signed distances to the edge, zero or more on the side that is kept; a corner exactly on
        // the edge stays.
        float da = inside(a), db = inside(b);
        if (da >= 0.f) kept.push_back(a);
        // The edge from a to b crosses the border, so a new corner goes where the distance reaches
        // zero: da 2 and db -6 give t = 2 / 8 = 0.25. The signs differ here, so the divisor cannot
        // be zero.
        if ((da >= 0.f) != (db >= 0.f)) kept.push_back(LerpVertex(a, b, da / (da - db)));
    }
    polygon.swap(kept);
}
}  // namespace

void ClipTriangles(std::span<const Vertex> vertices, std::span<const int> indices, PixelRect clip,
                   std::vector<Vertex>& outVertices, std::vector<int>& outIndices) {
    float x0 = static_cast<float>(clip.x), y0 = static_cast<float>(clip.y);
    float x1 = x0 + static_cast<float>(clip.width), y1 = y0 + static_cast<float>(clip.height);
    std::vector<Vertex> polygon;
    // One or two indices left over at the end are ignored.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vertex* tri[3] = {&vertices[indices[t]], &vertices[indices[t + 1]], &vertices[indices[t + 2]]};
        bool inside = true;
        // Corners on the border count as inside, so a triangle that fits needs none of the four
        // passes and keeps its vertices unchanged.
        for (const Vertex* v : tri)
            inside &= v->position.x >= x0 && v->position.x <= x1 && v->position.y >= y0 && v->position.y <= y1;
        polygon.assign({*tri[0], *tri[1], *tri[2]});
        if (!inside) {
            ClipPolygon(polygon, [x0](const Vertex& v) { return v.position.x - x0; });
            ClipPolygon(polygon, [x1](const Vertex& v) { return x1 - v.position.x; });
            ClipPolygon(polygon, [y0](const Vertex& v) { return v.position.y - y0; });
            ClipPolygon(polygon, [y1](const Vertex& v) { return y1 - v.position.y; });
        }
        // Nothing is left of a triangle wholly outside; an emptied polygon passes through the
        // remaining cuts harmlessly.
        if (polygon.size() < 3) continue;
        int base = static_cast<int>(outVertices.size());
        outVertices.insert(outVertices.end(), polygon.begin(), polygon.end());
        // A triangle cut by straight edges stays convex, so a fan from its first corner covers it:
        // five corners give 0 1 2, 0 2 3 and 0 3 4.
        for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
            outIndices.push_back(base);
            outIndices.push_back(base + static_cast<int>(i));
            outIndices.push_back(base + static_cast<int>(i) + 1);
        }
    }
}

// Only the last command may be extended, since joining an earlier one would change the drawing
// order. Its run must also end exactly where the index array ends, because a command can describe
// just one unbroken run. The reference returned holds until another command is added.
DrawCommand& DrawList::CommandFor(const Texture2D* texture, BlendMode blend) {
    std::optional<PixelRect> clip = currentClip();
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        if (last.texture == texture && last.blend == blend && last.clip == clip &&
            last.firstIndex + last.indexCount == indices_.size())
            return last;
    }
    DrawCommand& added = commands_.emplace_back();
    added.texture = texture;
    added.blend = blend;
    added.clip = clip;
    added.firstIndex = static_cast<std::uint32_t>(indices_.size());
    return added;
}

std::span<Vertex> DrawList::AddQuads(const Texture2D* texture, std::span<const Vertex> quads, BlendMode blend) {
    if (quads.size() % 4 != 0) throw std::invalid_argument("DrawList: quads come in fours");
    if (quads.empty()) return {};
    const std::size_t count = quads.size() / 4;
    // The command has to be fetched before the indices grow, because a new one takes the current
    // index count as its firstIndex.
    DrawCommand& command = CommandFor(texture, blend);
    const std::size_t base = vertices_.size(), first = indices_.size();
    vertices_.insert(vertices_.end(), quads.begin(), quads.end());
    indices_.resize(first + 6 * count);
    int* out = indices_.data() + first;
    for (std::size_t q = 0; q < count; ++q, out += 6) {
        const int v = static_cast<int>(base + 4 * q);
        // Two triangles sharing the diagonal from the first to the third corner. The second quad
        // of an empty list has v = 4 and gives 4 5 6 and 4 6 7.
        out[0] = v, out[1] = v + 1, out[2] = v + 2, out[3] = v, out[4] = v + 2, out[5] = v + 3;
    }
    command.indexCount += static_cast<std::uint32_t>(6 * count);
    return {vertices_.data() + base, quads.size()};
}

void DrawList::AddQuad(const Texture2D* texture, const Vector2 (&corners)[4], Rect uv, Color color, BlendMode blend) {
    const Rgba8 c = ToRgba8(color);
    const Vertex quad[4] = {{corners[0], c, {uv.xMin(), uv.yMin()}},
                            {corners[1], c, {uv.xMax(), uv.yMin()}},
                            {corners[2], c, {uv.xMax(), uv.yMax()}},
                            {corners[3], c, {uv.xMin(), uv.yMax()}}};
    AddQuads(texture, quad, blend);
}

void DrawList::AddRect(const Texture2D* texture, Rect rect, Rect uv, Color color, BlendMode blend) {
    const Vector2 corners[4] = {{rect.xMin(), rect.yMin()}, {rect.xMax(), rect.yMin()},
                                {rect.xMax(), rect.yMax()}, {rect.xMin(), rect.yMax()}};
    AddQuad(texture, corners, uv, color, blend);
}

void DrawList::AddTriangles(const Texture2D* texture, std::span<const Vertex> vertices, std::span<const int> indices,
                            BlendMode blend) {
    if (indices.size() % 3 != 0) throw std::invalid_argument("DrawList: triangle indices come in threes");
    // All indices are checked before anything is appended, so a throw leaves the list as it was.
    for (int i : indices)
        if (i < 0 || static_cast<std::size_t>(i) >= vertices.size())
            throw std::out_of_range("DrawList: triangle index outside the vertices");
    if (indices.empty()) return;
    DrawCommand& command = CommandFor(texture, blend);
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // Callers count from their own first vertex; with 10 vertices already in the list, index 2
    // becomes 12.
    for (int i : indices) indices_.push_back(base + i);
    command.indexCount += static_cast<std::uint32_t>(indices.size());
}

void DrawList::PushClipRect(PixelRect clip) {
    // Storing the intersection means a pop brings back the outer clip without recomputing it.
    // Pushing {80, 80, 50, 50} inside {0, 0, 100, 100} stores {80, 80, 20, 20}.
    clipStack_.push_back(clipStack_.empty() ? clip : Intersect(clipStack_.back(), clip));
}

void DrawList::PopClipRect() {
    if (clipStack_.empty()) throw std::logic_error("DrawList: PopClipRect without PushClipRect");
    clipStack_.pop_back();
}

// No value means unclipped, which differs from a rectangle of zero size, the result of pushing
// clips that do not overlap.
std::optional<PixelRect> DrawList::currentClip() const {
    if (clipStack_.empty()) return std::nullopt;
    return clipStack_.back();
}

// The clip stack is emptied too, so a push left open does not carry over into the next filling.
void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    clipStack_.clear();
}

// Copied commands keep the clip they were recorded with; this list's current clip is not applied
// to them. They are not merged with the last command here, but later additions may extend the last
// one copied.
void DrawList::Append(const DrawList& other) {
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), other.vertices_.begin(), other.vertices_.end());
    for (const DrawCommand& c : other.commands_) {
        DrawCommand copy = c;
        // The copied run starts at the present end of this list's indices, and each index is
        // shifted past the vertices already here.
        copy.firstIndex = static_cast<std::uint32_t>(indices_.size());
        for (std::uint32_t i = 0; i < c.indexCount; ++i) indices_.push_back(other.indices_[c.firstIndex + i] + base);
        commands_.push_back(copy);
    }
}

}  // namespace engine::render
