// Ribbon geometry in target pixels.
#include "engine/render/LineStrip.h"

#include <cmath>

namespace engine::render {

// Converts world points to target pixels, places two vertices across the path at each one, and
// joins neighbouring pairs with two triangles. Width is scaled by pixels per unit, and the
// material supplies tint, texture and blend mode.
void AddStrip(RenderContext& context, const Material& material, const std::vector<StripPoint>& points, bool loop) {
    std::size_t n = points.size();
    if (n < 2) return;
    std::vector<Vector2> pixels;
    pixels.reserve(n + 1);
    for (const StripPoint& p : points) pixels.push_back(context.ToPixels(p.world));
    float ppu = context.pixelsPerUnit();
    // A loop visits the first point again at the end, so the closing piece has its own vertices
    // with u = 1 instead of sharing those with u = 0.
    std::size_t count = loop ? n + 1 : n;
    std::vector<Vertex> vertices;
    vertices.reserve(count * 2);
    Color tint = material.color();
    for (std::size_t k = 0; k < count; ++k) {
        std::size_t i = k % n;
        // The direction through the point: from its neighbours, so joins bend evenly.
        std::size_t prev = k == 0 ? (loop ? n - 1 : 0) : (k - 1) % n;
        // In a loop of three, steps 0 and 3 both use neighbours 2 and 1, so the seam's edges meet.
        // An open end uses itself as the absent neighbour.
        std::size_t next = k + 1 < count ? (k + 1) % n : (loop ? 1 % n : i);
        Vector2 dir = (pixels[next] - pixels[prev]).normalized();
        // A zero direction would give a zero normal and pinch the ribbon to nothing here.
        if (dir == Vector2::zero()) dir = {1.f, 0.f};
        Vector2 normal{-dir.y, dir.x};
        float half = points[i].width * ppu * 0.5f;
        float u = static_cast<float>(k) / static_cast<float>(count - 1);
        Rgba8 c = ToRgba8(points[i].color * tint);
        vertices.push_back({pixels[i] + normal * half, c, {u, 0.f}});
        vertices.push_back({pixels[i] - normal * half, c, {u, 1.f}});
    }
    std::vector<int> indices;
    indices.reserve((count - 1) * 6);
    for (int k = 0; k + 1 < static_cast<int>(count); ++k) {
        int a = 2 * k;
        // Pair k holds vertices 2k and 2k + 1; the first quad is 0, 1, 2 and 1, 3, 2.
        for (int i : {a, a + 1, a + 2, a + 1, a + 3, a + 2}) indices.push_back(i);
    }
    TexturePtr texture = material.mainTexture();
    BlendMode blend = material.mode() == RenderMode::Additive   ? BlendMode::Additive
                      : material.mode() == RenderMode::Multiply ? BlendMode::Multiply
                                                                : BlendMode::Alpha;
    context.list.AddTriangles(texture.get(), vertices, indices, blend);
}

}  // namespace engine::render
