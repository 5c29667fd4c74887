// A row of already-sampled ARGB8888 pixels tinted and blended into a row of the target, the one
// inner loop every software-drawn pixel goes through (copied rectangles and rasterised spans).
// Four pixels at a time with SSE2 where the machine has it, else one at a time; both give
// exactly the pixels PixelBlend's formulas give.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/render/DrawList.h"
#include "engine/render/PixelBlend.h"

namespace engine::render::pixel {

// `tint` (ARGB8888) multiplies every source pixel first; `kind` is TintOf(tint) (not Shaded).
void BlendRow(BlendMode mode, Tint kind, std::uint32_t tint, std::uint32_t* dst, const std::uint32_t* src, int count);
// The same for `rows` rows of `count` pixels, each `dstStride` / `srcStride` words after the
// last (a stride may be negative); the mode and tint are looked at once, not once a row.
void BlendRows(BlendMode mode, Tint kind, std::uint32_t tint, std::uint32_t* dst, std::ptrdiff_t dstStride,
               const std::uint32_t* src, std::ptrdiff_t srcStride, int count, int rows);

}  // namespace engine::render::pixel
