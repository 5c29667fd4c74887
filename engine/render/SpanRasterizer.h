// The software drawing's triangle filler: textured, colour-per-vertex triangles and
// parallelograms (turned or sheared sprites, ribbons, particles, meshes, radial fills) written
// row span by row span into
// an ARGB8888 picture, with nearest or bilinear sampling, clamped or repeating texture
// coordinates, the four blend modes and a clip rectangle. Pixels whose centre lies inside a
// triangle are drawn (left and top edges inside, right and bottom outside), so triangles that
// share an edge meet without gaps or double-drawn pixels.
#pragma once

#include <optional>
#include <span>

#include "engine/render/ArgbImage.h"
#include "engine/render/DrawList.h"

namespace engine::render {

// What the triangles sample. A missing or 1x1 picture is a solid colour (white when missing).
struct TriangleTexture {
    const ArgbImage* image = nullptr;
    bool bilinear = false;
    bool repeat = false;
};

// Three indices per triangle into `vertices`; positions in target pixels, uv 0..1 over the
// texture. Only pixels inside `clip` (and the target) change.
void RasterizeTriangles(ArgbImage& target, PixelRect clip, const TriangleTexture& texture,
                        std::span<const Vertex> vertices, std::span<const int> indices, BlendMode blend);
// A parallelogram (corners in order round it: a turned or sheared sprite) in one go, with the
// texture coordinates and colours of its first three corners. `ink`, when known, is where the
// picture's texels that are not fully clear lie: under the alpha and additive blends only the
// part of the quad whose samples can read them is then rasterised.
void RasterizeQuad(ArgbImage& target, PixelRect clip, const TriangleTexture& texture, const Vertex (&corners)[4],
                   BlendMode blend, std::optional<PixelRect> ink = std::nullopt);

}  // namespace engine::render
