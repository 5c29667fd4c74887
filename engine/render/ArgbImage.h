// A picture in the software drawing's own layout: 32-bit words of ARGB8888 (alpha in the top
// byte, then red, green, blue; straight alpha), row by row from the top. The software frame,
// its render targets and the drawing copies of textures are kept so; Image (RGBA bytes) stays
// the form pictures are loaded, read back and saved in.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine::render {

class ArgbImage {
public:
    ArgbImage() = default;
    ArgbImage(int width, int height, std::uint32_t fill = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    // Keeps the storage when the size does not change; the pixels are then left as they were.
    void Resize(int width, int height);

    std::uint32_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint32_t* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    std::vector<std::uint32_t>& pixels() { return pixels_; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    std::size_t byteSize() const { return pixels_.size() * sizeof(std::uint32_t); }

    void Fill(std::uint32_t argb, PixelRect area);
    // The same picture from an Image, and `area` of this one back into an Image.
    void CopyFrom(const Image& image);
    Image ToImage(PixelRect area) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

constexpr std::uint32_t PackArgb(Rgba8 c) {
    return std::uint32_t{c.a} << 24 | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

}  // namespace engine::render
