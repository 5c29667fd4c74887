// A ribbon through points, the shared geometry of line and trail renderers: each point gets a
// width and a colour, the ribbon turns with the path, and the texture runs along it (u from 0
// at the first point to 1 at the last).
#pragma once

#include <functional>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine::render {

struct StripPoint {
    Vector3 world;
    float width;  // world units
    Color color;
};

// Adds the ribbon through `points` (two or more) to the list through the material.
void AddStrip(RenderContext& context, const Material& material, const std::vector<StripPoint>& points, bool loop);

}  // namespace engine::render
