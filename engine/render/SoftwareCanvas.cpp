// Sorting each command's triangles into pixel-for-pixel copies and rasterised triangles.
#include "engine/render/SoftwareCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PixelBlend.h"
#include "engine/render/SoftwareBlit.h"
#include "engine/render/SpanRasterizer.h"

namespace engine::render {

namespace {

// Whether the six indices at `q` make the two triangles DrawList::AddQuad writes.
bool IsQuad(const int* q) {
    int a = q[0];
    return q[1] == a + 1 && q[2] == a + 2 && q[3] == a && q[4] == a + 2 && q[5] == a + 3;
}

float Distance(Vector2 a, Vector2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Nearest whole number, halves away from zero (as std::lround), without a library call: every
// corner of every quad is rounded.
inline float RoundAway(float v) {
    if (!(std::fabs(v) < 8388608.f)) return v;  // whole already (or not a number)
    float whole = static_cast<float>(static_cast<int>(v));
    float rest = v - whole;  // exact in this range
    return rest >= 0.5f ? whole + 1.f : rest <= -0.5f ? whole - 1.f : whole;
}

int Round(float v) {
    if (!(std::fabs(v) < 8388608.f)) return static_cast<int>(std::lround(v));
    return static_cast<int>(RoundAway(v));
}

Vector2 Snap(Vector2 p) { return {RoundAway(p.x), RoundAway(p.y)}; }

}  // namespace

struct SoftwareCanvas::Command {
    std::span<const Vertex> vertices;
    ArgbImage& target;
    PixelRect clip;
    const Texture2D& texture;
    const ArgbImage& copy;
    BlendMode blend;
};

SoftwareCanvas::SoftwareCanvas() : white_(1, 1, Rgba8{255, 255, 255, 255}) { white_.SetName("white"); }

void SoftwareCanvas::Draw(const DrawList& list, ArgbImage& target) {
    PixelRect whole{0, 0, target.width(), target.height()};
    for (const DrawCommand& command : list.commands()) {
        const Texture2D& texture = command.texture ? *command.texture : white_;
        PixelRect clip = command.clip ? Intersect(*command.clip, whole) : whole;
        Command job{list.vertices(), target, clip, texture, cache_.Copy(texture), command.blend};
        if (job.clip.width <= 0 || job.clip.height <= 0 || job.copy.empty()) continue;
        std::span<const int> indices(list.indices().data() + command.firstIndex, command.indexCount);
        // Runs of triangles that are not quads are rasterised together.
        std::size_t pending = 0, i = 0;
        while (i + 2 < indices.size()) {
            if (i + 5 < indices.size() && IsQuad(&indices[i])) {
                DrawTriangles(job, indices.subspan(pending, i - pending));
                pending = i;
                i += 6;
                if (DrawQuad(job, indices[pending])) pending = i;  // else rasterised with what follows
                continue;
            }
            i += 3;
        }
        DrawTriangles(job, indices.subspan(pending, i - pending));
    }
}

void SoftwareCanvas::DrawTriangles(const Command& command, std::span<const int> indices) {
    if (indices.empty()) return;
    TriangleTexture texture{&command.copy, command.texture.filterMode == FilterMode::Bilinear,
                            command.texture.wrapMode == TextureWrapMode::Repeat};
    RasterizeTriangles(command.target, command.clip, texture, command.vertices, indices, command.blend);
}

bool SoftwareCanvas::DrawQuad(const Command& command, int first) {
    if (first < 0 || static_cast<std::size_t>(first) + 3 >= command.vertices.size()) return false;
    const Vertex* corners = command.vertices.data() + first;
    const Vertex &tl = corners[0], &tr = corners[1], &br = corners[2], &bl = corners[3];
    // Only a rectangle of the texture laid along the quad's sides, without repeats, in one colour.
    if (tl.uv.y != tr.uv.y || bl.uv.y != br.uv.y || tl.uv.x != bl.uv.x || tr.uv.x != br.uv.x) return false;
    if (!(tl.color == tr.color && tl.color == br.color && tl.color == bl.color)) return false;
    float u0 = std::min(tl.uv.x, tr.uv.x), u1 = std::max(tl.uv.x, tr.uv.x);
    float v0 = std::min(tl.uv.y, bl.uv.y), v1 = std::max(tl.uv.y, bl.uv.y);
    if (u0 < 0.f || v0 < 0.f || u1 > 1.f || v1 > 1.f) return false;
    const ArgbImage& copy = command.copy;
    int sx = Round(u0 * copy.width()), sy = Round(v0 * copy.height());
    PixelRect from{sx, sy, Round(u1 * copy.width()) - sx, Round(v1 * copy.height()) - sy};
    if (from.width <= 0 || from.height <= 0) return false;
    bool solid = copy.width() == 1 && copy.height() == 1;
    // Upright once the corners are on whole pixels: copied as a rectangle.
    Vector2 a = Snap(tl.position), b = Snap(tr.position), c = Snap(br.position), d = Snap(bl.position);
    if (a.y == b.y && d.y == c.y && a.x == d.x && b.x == c.x) {
        PixelRect to{Round(std::min(a.x, b.x)), Round(std::min(a.y, d.y)), Round(std::abs(b.x - a.x)),
                     Round(std::abs(d.y - a.y))};
        if (to.width <= 0 || to.height <= 0) return true;  // nothing to see
        Blit blit;
        blit.to = to;
        blit.blend = command.blend;
        blit.tint = PackArgb(tl.color);
        blit.flipX = (tl.uv.x > tr.uv.x) != (a.x > b.x);
        blit.flipY = (tl.uv.y > bl.uv.y) != (a.y > d.y);
        if (solid) {
            blit.tint = pixel::Modulate(copy.pixels()[0], blit.tint);
        } else if (from.width == to.width && from.height == to.height) {
            blit.source = &copy, blit.from = from;
        } else {
            // Scaled once and kept; larger than the target it would only be cut, so it is sampled.
            long long area = static_cast<long long>(to.width) * to.height;
            if (area > static_cast<long long>(command.target.width()) * command.target.height()) return false;
            blit.source = cache_.Scaled(command.texture, from, to.width, to.height);
            if (!blit.source) return false;
            blit.from = {0, 0, to.width, to.height};
        }
        DrawBlit(command.target, command.clip, blit);
        return true;
    }
    // Turned or sheared: rasterised whole, from a copy scaled to about its drawn size when it
    // shrinks (sampling the full picture would skip texels and shimmer as it turns).
    Vertex quad[4] = {tl, tr, br, bl};
    TriangleTexture texture{&copy, command.texture.filterMode == FilterMode::Bilinear, false};
    int width = std::max(1, Round(Distance(tl.position, tr.position)));
    int height = std::max(1, Round(Distance(tl.position, bl.position)));
    bool shrinks = !solid && width <= from.width && height <= from.height && (width < from.width || height < from.height);
    PixelRect ink;
    std::optional<PixelRect> knownInk;
    if (const ArgbImage* scaled = shrinks ? cache_.Scaled(command.texture, from, width, height, &ink) : nullptr) {
        for (Vertex& v : quad)
            v.uv = {(v.uv.x * copy.width() - from.x) / from.width, (v.uv.y * copy.height() - from.y) / from.height};
        texture.image = scaled;
        knownInk = ink;
    }
    RasterizeQuad(command.target, command.clip, texture, quad, command.blend, knownInk);
    return true;
}

}  // namespace engine::render
