// Row blending: four pixels at a time through PixelWide, the last few through its scratch.
#include "engine/render/PixelRow.h"

#include "engine/render/PixelWide.h"

namespace engine::render::pixel {

namespace {

// Turns a blend mode and a tint kind known only at run time into a loop compiled for exactly that
// pair, so that no pixel pays for testing either. BlendRow is a BlendRows of one row; BlendRows
// fixes the mode, BlendRowsByTint the tint kind, and BlendRowsOf then steps through the rows by
// stride. Each row goes through the SSE2 loop where that is built in, else pixel by pixel with the
// tint applied before the blend.
template <BlendMode Mode, Tint T>
inline void BlendOne(std::uint32_t& dst, std::uint32_t p, std::uint32_t tint) {
    if constexpr (T == Tint::Alpha) p = ModulateAlpha(p, tint >> 24);
    if constexpr (T == Tint::Full) p = Modulate(p, tint);
    Put<Mode>(dst, p);
}

#if defined(__SSE2__)

template <BlendMode Mode, Tint T>
void BlendRowWide(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t tint) {
    // The tint is widened once for the row, since every group of four is multiplied by the same
    // lanes.
    const __m128i factor = wide::TintFactor<T>(tint);
    int i = 0;
    for (; i + 4 <= count; i += 4)
        wide::BlendFour<Mode, T>(dst + i, _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)), factor);
    // BlendFew reads its first pixel unconditionally, so it must not be reached with nothing left.
    // A count of 10 makes two groups of four, then leaves 2 pixels from index 8.
    if (i < count) wide::BlendFew<Mode, T>(dst + i, src + i, count - i, factor);
}

#endif

template <BlendMode Mode, Tint T>
void BlendRowOf(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t tint) {
#if defined(__SSE2__)
    BlendRowWide<Mode, T>(dst, src, count, tint);
#else
    for (int i = 0; i < count; ++i) BlendOne<Mode, T>(dst[i], src[i], tint);
#endif
}

template <BlendMode Mode, Tint T>
void BlendRowsOf(std::uint32_t* dst, std::ptrdiff_t dstStride, const std::uint32_t* src, std::ptrdiff_t srcStride,
                 int count, int rows, std::uint32_t tint) {
    for (int r = 0; r < rows; ++r, dst += dstStride, src += srcStride) BlendRowOf<Mode, T>(dst, src, count, tint);
}

template <BlendMode Mode>
void BlendRowsByTint(Tint kind, std::uint32_t tint, std::uint32_t* dst, std::ptrdiff_t dstStride, const std::uint32_t* src,
                     std::ptrdiff_t srcStride, int count, int rows) {
    switch (kind) {
        case Tint::None: return BlendRowsOf<Mode, Tint::None>(dst, dstStride, src, srcStride, count, rows, tint);
        case Tint::Alpha: return BlendRowsOf<Mode, Tint::Alpha>(dst, dstStride, src, srcStride, count, rows, tint);
        case Tint::Full:
        // A single tint cannot describe Shaded, which callers are not to pass; it shares the Full
        // loop so that the switch covers each kind.
        case Tint::Shaded: return BlendRowsOf<Mode, Tint::Full>(dst, dstStride, src, srcStride, count, rows, tint);
    }
}

}  // namespace

void BlendRow(BlendMode mode, Tint kind, std::uint32_t tint, std::uint32_t* dst, const std::uint32_t* src, int count) {
    // The strides can be 0 because they are only added after the single row is done.
    BlendRows(mode, kind, tint, dst, 0, src, 0, count, 1);
}

void BlendRows(BlendMode mode, Tint kind, std::uint32_t tint, std::uint32_t* dst, std::ptrdiff_t dstStride,
               const std::uint32_t* src, std::ptrdiff_t srcStride, int count, int rows) {
    WithBlendMode(mode, [&]<BlendMode Mode>() { BlendRowsByTint<Mode>(kind, tint, dst, dstStride, src, srcStride, count, rows); });
}

}  // namespace engine::render::pixel
