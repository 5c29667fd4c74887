// ColorExtensions: clamped channel edits, the clamped sum of two colours, a colour's "#RRGGBB"
// code and back, and the fully transparent white.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace popshop {

class ColorExtensions {
public:
    ColorExtensions() = delete;

    using Color = engine::Color;

    // White minus black: (1, 1, 1, 0).
    static constexpr Color invisibleWhite{1.f, 1.f, 1.f, 0.f};

    static Color SetR(Color c, float f) { return {Clamp01(f), c.g, c.b, c.a}; }
    static Color SetG(Color c, float f) { return {c.r, Clamp01(f), c.b, c.a}; }
    static Color SetB(Color c, float f) { return {c.r, c.g, Clamp01(f), c.a}; }
    static Color SetA(Color c, float f) { return {c.r, c.g, c.b, Clamp01(f)}; }
    static Color AddR(Color c, float f) { return SetR(c, c.r + f); }
    static Color AddG(Color c, float f) { return SetG(c, c.g + f); }
    static Color AddB(Color c, float f) { return SetB(c, c.b + f); }
    static Color AddA(Color c, float f) { return SetA(c, c.a + f); }
    static Color Add(Color a, Color b) {
        return {Clamp01(a.r + b.r), Clamp01(a.g + b.g), Clamp01(a.b + b.b), Clamp01(a.a + b.a)};
    }

    // "#" and six upper-case hex digits; alpha is not written. Channels become bytes with halves
    // to even (0.5 is 127.5, written as 80).
    static std::string ToColorCode(Color c);
    // "#rrggbb" (the "#" optional) as an opaque colour with the given alpha.
    static Color FromColorCode(const std::string& code, float alpha = 1.f);

    // The Length - 1 characters from position n: n = 1 drops the first, n = 0 the last.
    static std::string Slice(const std::string& text, int n);

private:
    static float Clamp01(float f) { return f < 0.f ? 0.f : f > 1.f ? 1.f : f; }
};

}  // namespace popshop
