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

int Round(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

struct SoftwareCanvas::Command {
    ArgbImage& target;
    PixelRect clip;
    const Texture2D& texture;
    const ArgbImage& copy;
    BlendMode blend;
};

SoftwareCanvas::SoftwareCanvas() : white_(1, 1, Rgba8{255, 255, 255, 255}) { white_.SetName("white"); }

void SoftwareCanvas::Draw(const DrawList& list, ArgbImage& target) {
    snapped_.assign(list.vertices().begin(), list.vertices().end());
    for (Vertex& v : snapped_) v.position = {std::round(v.position.x), std::round(v.position.y)};
    PixelRect whole{0, 0, target.width(), target.height()};
    for (const DrawCommand& command : list.commands()) {
        const Texture2D& texture = command.texture ? *command.texture : white_;
        Command job{target, command.clip ? Intersect(*command.clip, whole) : whole, texture, cache_.Copy(texture),
                    command.blend};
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
    RasterizeTriangles(command.target, command.clip, texture, snapped_, indices, command.blend);
}

bool SoftwareCanvas::DrawQuad(const Command& command, int first) {
    if (first < 0 || static_cast<std::size_t>(first) + 3 >= snapped_.size()) return false;
    const Vertex &tl = snapped_[first], &tr = snapped_[first + 1], &br = snapped_[first + 2], &bl = snapped_[first + 3];
    // Only a rectangle of the texture laid along the quad's sides, without repeats.
    if (tl.uv.y != tr.uv.y || bl.uv.y != br.uv.y || tl.uv.x != bl.uv.x || tr.uv.x != br.uv.x) return false;
    float u0 = std::min(tl.uv.x, tr.uv.x), u1 = std::max(tl.uv.x, tr.uv.x);
    float v0 = std::min(tl.uv.y, bl.uv.y), v1 = std::max(tl.uv.y, bl.uv.y);
    if (u0 < 0.f || v0 < 0.f || u1 > 1.f || v1 > 1.f) return false;
    const ArgbImage& copy = command.copy;
    int sx = Round(u0 * copy.width()), sy = Round(v0 * copy.height());
    PixelRect from{sx, sy, Round(u1 * copy.width()) - sx, Round(v1 * copy.height()) - sy};
    if (from.width <= 0 || from.height <= 0) return false;
    bool solid = copy.width() == 1 && copy.height() == 1;
    bool oneColour = tl.color == tr.color && tl.color == br.color && tl.color == bl.color;
    bool upright = tl.position.y == tr.position.y && bl.position.y == br.position.y && tl.position.x == bl.position.x &&
                   tr.position.x == br.position.x;
    PixelRect targetArea{0, 0, command.target.width(), command.target.height()};
    if (upright && oneColour) {
        float left = std::min(tl.position.x, tr.position.x), top = std::min(tl.position.y, bl.position.y);
        PixelRect to{Round(left), Round(top), Round(std::abs(tr.position.x - tl.position.x)),
                     Round(std::abs(bl.position.y - tl.position.y))};
        if (to.width <= 0 || to.height <= 0) return true;  // nothing to see
        Blit blit;
        blit.to = to;
        blit.blend = command.blend;
        blit.tint = PackArgb(tl.color);
        blit.flipX = (tl.uv.x > tr.uv.x) != (tl.position.x > tr.position.x);
        blit.flipY = (tl.uv.y > bl.uv.y) != (tl.position.y > bl.position.y);
        if (solid) {
            blit.tint = pixel::Modulate(copy.pixels()[0], blit.tint);
        } else if (from.width == to.width && from.height == to.height) {
            blit.source = &copy, blit.from = from;
        } else {
            // Scaled once and kept; larger than the target it would only be cut, so it is sampled.
            if (static_cast<long long>(to.width) * to.height > static_cast<long long>(targetArea.width) * targetArea.height)
                return false;
            blit.source = cache_.Scaled(command.texture, from, to.width, to.height);
            if (!blit.source) return false;
            blit.from = {0, 0, to.width, to.height};
        }
        DrawBlit(command.target, command.clip, blit);
        return true;
    }
    // Turned or sheared: rasterised, from a copy scaled down to about its drawn size when it
    // shrinks (sampling the full picture would skip texels and shimmer as it turns).
    if (solid) return false;
    int width = std::max(1, Round(Distance(tl.position, tr.position)));
    int height = std::max(1, Round(Distance(tl.position, bl.position)));
    bool shrinks = width <= from.width && height <= from.height && (width < from.width || height < from.height);
    const ArgbImage* scaled = shrinks ? cache_.Scaled(command.texture, from, width, height) : nullptr;
    if (!scaled) return false;
    Vertex quad[4] = {tl, tr, br, bl};
    for (Vertex& v : quad)
        v.uv = {(v.uv.x * copy.width() - from.x) / from.width, (v.uv.y * copy.height() - from.y) / from.height};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    TriangleTexture texture{scaled, command.texture.filterMode == FilterMode::Bilinear, false};
    RasterizeTriangles(command.target, command.clip, texture, quad, kQuad, command.blend);
    return true;
}

}  // namespace engine::render
