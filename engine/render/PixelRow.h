// A row of already-sampled ARGB8888 pixels tinted and blended into a row of the target, the one
// inner loop every software-drawn pixel goes through (copied rectangles and rasterised spans).
// Four pixels at a time with SSE2 where the machine has it, else one at a time; both give
// exactly the pixels PixelBlend's formulas give.
#pragma once

#include <cstdint>

#include "engine/render/DrawList.h"
#include "engine/render/PixelBlend.h"

namespace engine::render::pixel {

// `tint` (ARGB8888) multiplies every source pixel first; `kind` is TintOf(tint) (not Shaded).
void BlendRow(BlendMode mode, Tint kind, std::uint32_t tint, std::uint32_t* dst, const std::uint32_t* src, int count);

}  // namespace engine::render::pixel
