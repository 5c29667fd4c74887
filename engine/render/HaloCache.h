// Halos for the outline render mode, made on the CPU: the alpha of a texture region blurred
// outwards by a radius and painted in one colour, with room around it for the glow. Cached by
// texture version, region, radius and colour, so a still sprite is blurred once.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"

namespace engine::render {

struct Halo {
    TexturePtr texture;
    int padding = 0;  // texture pixels added on each side of the region
};

// `region` is in texture pixels. The radius is clamped to 1..64 pixels.
Halo HaloFor(const Texture2D& texture, PixelRect region, float radius, Color color);

// Two box-blur passes each way over the alpha channel (close to a Gaussian).
Image BlurAlpha(const Image& source, int radius);

}  // namespace engine::render
