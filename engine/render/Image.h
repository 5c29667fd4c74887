// A picture in memory: width x height pixels of 8-bit RGBA (straight alpha), row by row from the
// top. Art is drawn into it, text is rasterised into it, the screen is read back into it, and it
// is what PNG files load into and save from. Plain data; no renderer needed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::render {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend constexpr bool operator==(Rgba8, Rgba8) = default;
};

Rgba8 ToRgba8(Color c);
Color ToColor(Rgba8 p);

// a x b / 255 for bytes, rounded.
constexpr std::uint8_t MulByte(int a, int b) {
    int t = a * b + 128;
    return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
}

// Every channel times the matching channel of the tint.
constexpr Rgba8 Modulate(Rgba8 p, Rgba8 tint) {
    return {MulByte(p.r, tint.r), MulByte(p.g, tint.g), MulByte(p.b, tint.b), MulByte(p.a, tint.a)};
}

// Straight-alpha "over" in whole numbers: `src` (its alpha already scaled by any coverage) laid
// over `dst`. A still-transparent destination just takes the source.
inline void BlendOver(Rgba8& dst, Rgba8 src) {
    if (src.a == 0) return;
    if (src.a == 255 || dst.a == 0) {
        dst = src;
        return;
    }
    // Weights in 1/65025ths: the source's alpha, and what shows of the destination through it.
    const int ws = src.a * 255, wd = dst.a * (255 - src.a), w = ws + wd;
    auto mix = [&](int s, int d) { return static_cast<std::uint8_t>((s * ws + d * wd + w / 2) / w); };
    dst = {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), static_cast<std::uint8_t>((w + 127) / 255)};
}

class Image {
public:
    Image() = default;
    // Filled with `fill` (transparent black by default). Negative sizes are taken as 0.
    Image(int width, int height, Rgba8 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    Rgba8& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Rgba8 at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Transparent outside the picture.
    Rgba8 PixelOr(int x, int y, Rgba8 outside = {}) const { return Contains(x, y) ? at(x, y) : outside; }

    // Straight-alpha "over" (BlendOver): the colour with `coverage` (0..1) is laid over the pixel.
    void Blend(int x, int y, Color color, float coverage = 1.f);
    void Fill(Rgba8 colour);
    // Copies `source` with its top-left corner at (x, y), blending over what is there.
    void DrawImage(const Image& source, int x, int y, Color tint = Color::white());

    const std::vector<Rgba8>& pixels() const { return pixels_; }
    std::vector<Rgba8>& pixels() { return pixels_; }
    const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }
    std::uint8_t* bytes() { return reinterpret_cast<std::uint8_t*>(pixels_.data()); }
    int pitch() const { return width_ * 4; }

    // PNG files through SDL_image. Load gives none (and logs why) for a missing or broken file;
    // SavePng returns false (and logs why) when the file could not be written.
    static std::optional<Image> LoadFile(const std::filesystem::path& path);
    bool SavePng(const std::filesystem::path& path) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<Rgba8> pixels_;
};

static_assert(sizeof(Rgba8) == 4, "pixels are packed bytes");

}  // namespace engine::render
