// Four ARGB8888 pixels tinted and blended at once with SSE2: the vector form of PixelBlend's
// formulas (exactly the same pixels), shared by the row blend and the triangle rasteriser,
// which blends its samples straight from registers. Each pixel's four bytes are widened to
// 16-bit lanes (two pixels a register), so every product below 255·255 fits and the divisions
// by 255 round as Div255's do. Only for machines with SSE2; callers keep a one-pixel path.
#pragma once

#if defined(__SSE2__)

#include <emmintrin.h>

#include <cstdint>

#include "engine/render/DrawList.h"
#include "engine/render/PixelBlend.h"

namespace engine::render::pixel::wide {

// Each 16-bit lane divided by 255, rounded (lanes hold at most 255·255).
inline __m128i Div255(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha lane copied to all four of its lanes.
inline __m128i SpreadAlpha(__m128i wide) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(wide, 0xFF), 0xFF); }

// What each widened lane is multiplied by for a tint: its channels, or (alpha only) 255 for
// the colours.
template <Tint T>
inline __m128i TintFactor(std::uint32_t tint) {
    if constexpr (T == Tint::Alpha) {
        short a = static_cast<short>(tint >> 24);
        return _mm_set_epi16(a, 255, 255, 255, a, 255, 255, 255);
    } else {
        return _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint)), _mm_setzero_si128());
    }
}

// Whether all four pixels have alpha 0.
inline bool AllClear(__m128i packed) {
    const __m128i alpha = _mm_and_si128(packed, _mm_set1_epi32(static_cast<int>(0xFF000000u)));
    return _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF;
}

// Two pixels (widened) of source over two of destination, by mode.
template <BlendMode Mode>
inline __m128i BlendTwo(__m128i s, __m128i d) {
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i keep = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    if constexpr (Mode == BlendMode::Alpha) {
        __m128i a = SpreadAlpha(s);
        __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
        __m128i s1 = _mm_or_si128(s, alphaLanes);  // alpha: a·255 + dstA·(255 − a)
        return Div255(_mm_add_epi16(_mm_mullo_epi16(s1, a), _mm_mullo_epi16(d, ia)));
    } else if constexpr (Mode == BlendMode::Additive) {
        __m128i added = _mm_add_epi16(d, Div255(_mm_mullo_epi16(s, SpreadAlpha(s))));
        return _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, added));  // packing saturates
    } else {  // Multiply
        return _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, Div255(_mm_mullo_epi16(s, d))));
    }
}

// Four source pixels, widened into `lo` (the first two) and `hi` (lanes 0..255), tinted by
// `factor` (TintFactor) and blended into out[0..3].
template <BlendMode Mode, Tint T>
inline void BlendFour(std::uint32_t* out, __m128i lo, __m128i hi, __m128i factor) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    if constexpr (T != Tint::None) lo = Div255(_mm_mullo_epi16(lo, factor)), hi = Div255(_mm_mullo_epi16(hi, factor));
    const __m128i s = _mm_packus_epi16(lo, hi);
    __m128i* at = reinterpret_cast<__m128i*>(out);
    if constexpr (Mode == BlendMode::Opaque) {
        _mm_storeu_si128(at, s);
    } else {
        const __m128i alpha = _mm_and_si128(s, alphaMask);
        if constexpr (Mode != BlendMode::Multiply) {
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) return;  // all clear
        }
        if constexpr (Mode == BlendMode::Alpha) {
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xFFFF) {  // all solid
                _mm_storeu_si128(at, s);
                return;
            }
        }
        const __m128i d = _mm_loadu_si128(at);
        _mm_storeu_si128(at, _mm_packus_epi16(BlendTwo<Mode>(lo, _mm_unpacklo_epi8(d, zero)),
                                              BlendTwo<Mode>(hi, _mm_unpackhi_epi8(d, zero))));
    }
}

// The same for four packed pixels.
template <BlendMode Mode, Tint T>
inline void BlendFour(std::uint32_t* out, __m128i packed, __m128i factor) {
    // A clear source stays clear whatever the tint: nothing to widen or multiply.
    if constexpr (Mode != BlendMode::Multiply && Mode != BlendMode::Opaque) {
        if (AllClear(packed)) return;
    }
    const __m128i zero = _mm_setzero_si128();
    BlendFour<Mode, T>(out, _mm_unpacklo_epi8(packed, zero), _mm_unpackhi_epi8(packed, zero), factor);
}

// One to three pixels the same way, through a four-pixel scratch (only `count` are written).
template <BlendMode Mode, Tint T>
inline void BlendFew(std::uint32_t* dst, const std::uint32_t* src, int count, __m128i factor) {
    // Copied by hand: a loop of unknown length here becomes a library call.
    alignas(16) std::uint32_t s[4] = {src[0], 0, 0, 0}, d[4] = {dst[0], 0, 0, 0};
    if (count > 1) s[1] = src[1], d[1] = dst[1];
    if (count > 2) s[2] = src[2], d[2] = dst[2];
    BlendFour<Mode, T>(d, _mm_load_si128(reinterpret_cast<const __m128i*>(s)), factor);
    dst[0] = d[0];
    if (count > 1) dst[1] = d[1];
    if (count > 2) dst[2] = d[2];
}

}  // namespace engine::render::pixel::wide

#endif
