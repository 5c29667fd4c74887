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

    // Straight-alpha "over": the colour with `coverage` (0..1) is laid over the pixel.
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
