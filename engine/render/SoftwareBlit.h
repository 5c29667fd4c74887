// The software drawing's rectangle copier: an upright picture (or a solid colour) laid onto an
// ARGB8888 target pixel for pixel, mirrored if asked, tinted and blended as PixelBlend says.
// Scaling is not its job: pictures arrive already at their on-screen size (ScaledTextureCache).
#pragma once

#include <cstdint>

#include "engine/render/ArgbImage.h"
#include "engine/render/DrawList.h"

namespace engine::render {

struct Blit {
    const ArgbImage* source = nullptr;  // null: a solid rectangle of `tint`
    PixelRect from;                     // in the source; the same size as `to`
    PixelRect to;                       // in the target
    bool flipX = false, flipY = false;  // mirrored left-right / top-bottom
    std::uint32_t tint = 0xFFFFFFFFu;   // ARGB8888
    BlendMode blend = BlendMode::Alpha;
};

// Only pixels inside `clip` (and the target) change.
void DrawBlit(ArgbImage& target, PixelRect clip, const Blit& blit);

}  // namespace engine::render
