// Integer compositing of ARGB8888 words, shared by the software blitter and the triangle
// rasteriser so a picture looks the same whichever of them draws it. Two colour channels are
// worked at once in the halves of a 32-bit word (red and blue, alpha and green); products
// are divided by 255 with rounding. The blend modes match the SDL renderers':
//   Alpha     rgb = src·a + dst·(1 − a), alpha = a + dst alpha·(1 − a)
//   Additive  rgb = dst + src·a (saturating), alpha kept
//   Multiply  rgb = src·dst, alpha kept
//   Opaque    src as it is
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/render/DrawList.h"

namespace engine::render::pixel {

constexpr std::uint32_t kLanes = 0x00FF00FFu;

// Each 16-bit lane of x (at most 255 · 255) divided by 255, rounded.
constexpr std::uint32_t Div255Lanes(std::uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

constexpr std::uint32_t Div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Every channel times the matching channel of `tint` (0..255 each, ARGB8888 too).
constexpr std::uint32_t Modulate(std::uint32_t p, std::uint32_t tint) {
    std::uint32_t a = Div255((p >> 24) * (tint >> 24));
    std::uint32_t r = Div255(((p >> 16) & 0xFF) * ((tint >> 16) & 0xFF));
    std::uint32_t g = Div255(((p >> 8) & 0xFF) * ((tint >> 8) & 0xFF));
    std::uint32_t b = Div255((p & 0xFF) * (tint & 0xFF));
    return a << 24 | r << 16 | g << 8 | b;
}

// Only the alpha scaled (a tint of white with some transparency, the common case).
constexpr std::uint32_t ModulateAlpha(std::uint32_t p, std::uint32_t alpha) {
    return (Div255((p >> 24) * alpha) << 24) | (p & 0x00FFFFFFu);
}

// `src` over `dst` with src's alpha, which is neither 0 nor 255 (callers take those short).
constexpr std::uint32_t Over(std::uint32_t dst, std::uint32_t src) {
    std::uint32_t a = src >> 24, ia = 255 - a;
    std::uint32_t s = src | 0xFF000000u;  // alpha lane: a·255 + dstA·(255 − a)
    std::uint32_t rb = Div255Lanes((s & kLanes) * a + (dst & kLanes) * ia);
    std::uint32_t ag = Div255Lanes(((s >> 8) & kLanes) * a + ((dst >> 8) & kLanes) * ia);
    return rb | ag << 8;
}

constexpr std::uint32_t Add(std::uint32_t dst, std::uint32_t src) {
    std::uint32_t a = src >> 24;
    std::uint32_t rb = Div255Lanes((src & kLanes) * a) + (dst & kLanes);
    std::uint32_t g = Div255(((src >> 8) & 0xFF) * a) + ((dst >> 8) & 0xFF);
    std::uint32_t carry = rb & 0x01000100u;  // a lane above 255 saturates
    rb = (rb | (carry - (carry >> 8))) & kLanes;
    if (g > 255) g = 255;
    return (dst & 0xFF000000u) | rb | g << 8;
}

constexpr std::uint32_t Multiply(std::uint32_t dst, std::uint32_t src) {
    std::uint32_t r = Div255(((src >> 16) & 0xFF) * ((dst >> 16) & 0xFF));
    std::uint32_t g = Div255(((src >> 8) & 0xFF) * ((dst >> 8) & 0xFF));
    std::uint32_t b = Div255((src & 0xFF) * (dst & 0xFF));
    return (dst & 0xFF000000u) | r << 16 | g << 8 | b;
}

// One source pixel (already tinted) into the destination, by mode.
template <BlendMode Mode>
inline void Put(std::uint32_t& dst, std::uint32_t src) {
    if constexpr (Mode == BlendMode::Opaque) {
        dst = src;
    } else if constexpr (Mode == BlendMode::Multiply) {
        dst = Multiply(dst, src);
    } else {
        std::uint32_t a = src >> 24;
        if (a == 0) return;
        if constexpr (Mode == BlendMode::Additive) {
            dst = Add(dst, src);
        } else {
            dst = a == 255 ? src : Over(dst, src);
        }
    }
}

// `count` pixels of one colour.
template <BlendMode Mode>
inline void PutRun(std::uint32_t* dst, int count, std::uint32_t colour) {
    if constexpr (Mode == BlendMode::Opaque) {
        std::fill_n(dst, count, colour);
    } else {
        if (Mode == BlendMode::Alpha && (colour >> 24) == 255) return std::fill_n(dst, count, colour), void();
        if (Mode != BlendMode::Multiply && (colour >> 24) == 0) return;
        for (int i = 0; i < count; ++i) Put<Mode>(dst[i], colour);
    }
}

// How a tint changes a pixel: not at all (white), only its alpha, every channel, or (for
// triangles) by a colour that changes across the shape.
enum class Tint { None, Alpha, Full, Shaded };

constexpr Tint TintOf(std::uint32_t argb) {
    if (argb == 0xFFFFFFFFu) return Tint::None;
    return (argb | 0xFF000000u) == 0xFFFFFFFFu ? Tint::Alpha : Tint::Full;
}

// Calls body.template operator()<Mode>() for the mode chosen at run time.
template <class Body>
inline void WithBlendMode(BlendMode mode, Body&& body) {
    switch (mode) {
        case BlendMode::Alpha: body.template operator()<BlendMode::Alpha>(); break;
        case BlendMode::Additive: body.template operator()<BlendMode::Additive>(); break;
        case BlendMode::Multiply: body.template operator()<BlendMode::Multiply>(); break;
        case BlendMode::Opaque: body.template operator()<BlendMode::Opaque>(); break;
    }
}

}  // namespace engine::render::pixel
