// Row blending. The vector path widens each pixel's four bytes to 16-bit lanes (two pixels a
// register), so every product below 255·255 fits and the divisions by 255 round as Div255's do.
#include "engine/render/PixelRow.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::render::pixel {

namespace {

template <BlendMode Mode, Tint T>
inline void BlendOne(std::uint32_t& dst, std::uint32_t p, std::uint32_t tint) {
    if constexpr (T == Tint::Alpha) p = ModulateAlpha(p, tint >> 24);
    if constexpr (T == Tint::Full) p = Modulate(p, tint);
    Put<Mode>(dst, p);
}

#if defined(__SSE2__)

// Each 16-bit lane divided by 255, rounded (lanes hold at most 255·255).
inline __m128i Div255(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha lane copied to all four of its lanes.
inline __m128i SpreadAlpha(__m128i wide) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(wide, 0xFF), 0xFF);
}

// Two pixels (widened) of source over two of destination, by mode.
template <BlendMode Mode>
inline __m128i BlendWide(__m128i s, __m128i d) {
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    if constexpr (Mode == BlendMode::Alpha) {
        __m128i a = SpreadAlpha(s);
        __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
        __m128i s1 = _mm_or_si128(s, alphaLanes);  // alpha: a·255 + dstA·(255 − a)
        return Div255(_mm_add_epi16(_mm_mullo_epi16(s1, a), _mm_mullo_epi16(d, ia)));
    } else if constexpr (Mode == BlendMode::Additive) {
        __m128i added = _mm_add_epi16(d, Div255(_mm_mullo_epi16(s, SpreadAlpha(s))));
        __m128i keep = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
        return _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, added));  // packing saturates
    } else {  // Multiply
        __m128i keep = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
        return _mm_or_si128(_mm_and_si128(keep, d), _mm_andnot_si128(keep, Div255(_mm_mullo_epi16(s, d))));
    }
}

template <BlendMode Mode, Tint T>
void BlendRowWide(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    // What each lane is multiplied by: the tint's channels, or (alpha only) 255 for colours.
    __m128i factor = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint)), zero);
    if constexpr (T == Tint::Alpha) {
        short a = static_cast<short>(tint >> 24);
        factor = _mm_set_epi16(a, 255, 255, 255, a, 255, 255, 255);
    }
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i* out = reinterpret_cast<__m128i*>(dst + i);
        __m128i sLo = _mm_unpacklo_epi8(s, zero), sHi = _mm_unpackhi_epi8(s, zero);
        if constexpr (T != Tint::None) {
            sLo = Div255(_mm_mullo_epi16(sLo, factor)), sHi = Div255(_mm_mullo_epi16(sHi, factor));
            s = _mm_packus_epi16(sLo, sHi);
        }
        if constexpr (Mode == BlendMode::Opaque) {
            _mm_storeu_si128(out, s);
            continue;
        } else {
            __m128i alpha = _mm_and_si128(s, alphaMask);
            if constexpr (Mode != BlendMode::Multiply) {
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;  // all clear
            }
            if constexpr (Mode == BlendMode::Alpha) {
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xFFFF) {  // all solid
                    _mm_storeu_si128(out, s);
                    continue;
                }
            }
            __m128i d = _mm_loadu_si128(out);
            __m128i lo = BlendWide<Mode>(sLo, _mm_unpacklo_epi8(d, zero));
            __m128i hi = BlendWide<Mode>(sHi, _mm_unpackhi_epi8(d, zero));
            _mm_storeu_si128(out, _mm_packus_epi16(lo, hi));
        }
    }
    for (; i < count; ++i) BlendOne<Mode, T>(dst[i], src[i], tint);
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

template <BlendMode Mode>
void BlendRowByTint(Tint kind, std::uint32_t tint, std::uint32_t* dst, const std::uint32_t* src, int count) {
    switch (kind) {
        case Tint::None: return BlendRowOf<Mode, Tint::None>(dst, src, count, tint);
        case Tint::Alpha: return BlendRowOf<Mode, Tint::Alpha>(dst, src, count, tint);
        case Tint::Full:
        case Tint::Shaded: return BlendRowOf<Mode, Tint::Full>(dst, src, count, tint);
    }
}

}  // namespace

void BlendRow(BlendMode mode, Tint kind, std::uint32_t tint, std::uint32_t* dst, const std::uint32_t* src, int count) {
    WithBlendMode(mode, [&]<BlendMode Mode>() { BlendRowByTint<Mode>(kind, tint, dst, src, count); });
}

}  // namespace engine::render::pixel
