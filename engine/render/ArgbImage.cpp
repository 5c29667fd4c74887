// The ARGB8888 picture: filling and conversion from and to RGBA bytes.
#include "engine/render/ArgbImage.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine::render {

// Sizes, fills and converts pictures held as one 32-bit word per pixel. CopyFrom and ToImage copy
// four bytes to or from a word and swap two channels, which is right only in this byte order. Fill
// and ToImage clip their area to the picture before they form row pointers, so an area may reach
// past the edges.
static_assert(std::endian::native == std::endian::little, "pixel words are read from bytes little-endian");

namespace {
// RGBA bytes read as a little-endian word are ABGR; swapping red and blue gives ARGB, and back.
constexpr std::uint32_t SwapRedBlue(std::uint32_t p) { return (p & 0xFF00FF00u) | ((p >> 16) & 0xFF) | ((p & 0xFF) << 16); }
static_assert(SwapRedBlue(0x11223344u) == 0x11443322u);
}  // namespace

// The pixel count uses the clamped members, so a negative side gives an empty picture. They must
// stay declared before pixels_.
ArgbImage::ArgbImage(int width, int height, std::uint32_t fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void ArgbImage::Resize(int width, int height) {
    width = std::max(width, 0), height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    width_ = width, height_ = height;
    // A new size clears every pixel to 0; the old picture is not carried over.
    pixels_.assign(static_cast<std::size_t>(width) * height, 0);
}

void ArgbImage::Fill(std::uint32_t argb, PixelRect area) {
    area = Intersect(area, {0, 0, width_, height_});
    if (area.width <= 0 || area.height <= 0) return;
    // Full-width rows lie next to each other in memory, so one run covers them all.
    if (area.width == width_) {
        std::fill_n(row(area.y), static_cast<std::size_t>(area.width) * area.height, argb);
        return;
    }
    for (int y = area.y; y < area.y + area.height; ++y) std::fill_n(row(y) + area.x, area.width, argb);
}

void ArgbImage::CopyFrom(const Image& image) {
    Resize(image.width(), image.height());
    const std::uint8_t* bytes = image.bytes();
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        std::uint32_t p;
        std::memcpy(&p, bytes + i * 4, 4);
        pixels_[i] = SwapRedBlue(p);
    }
}

Image ArgbImage::ToImage(PixelRect area) const {
    area = Intersect(area, {0, 0, width_, height_});
    Image image(area.width, area.height);
    if (image.empty()) return image;
    std::uint8_t* bytes = image.bytes();
    for (int y = 0; y < area.height; ++y) {
        // The source steps by this picture's width, the target by the area's. In an area 10 wide,
        // x 3 and y 2 go to byte (2 * 10 + 3) * 4 = 92.
        const std::uint32_t* src = row(area.y + y) + area.x;
        for (int x = 0; x < area.width; ++x) {
            std::uint32_t p = SwapRedBlue(src[x]);
            std::memcpy(bytes + (static_cast<std::size_t>(y) * area.width + x) * 4, &p, 4);
        }
    }
    return image;
}

}  // namespace engine::render
