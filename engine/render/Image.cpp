// Pixel blending and PNG load/save of the in-memory picture.
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"

namespace engine::render {

namespace {
// Converts between float colours and bytes, lays pixels over an Image, and moves pictures to and
// from PNG files. Both Blend and DrawImage keep to the picture's bounds and hand the mixing to
// BlendOver, which expects alpha already scaled by coverage or tint. LoadFile and SavePng go
// through SDL surfaces in RGBA32, the byte order of Rgba8, and release each surface on every path
// out.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.f + 0.5f); }
}  // namespace

Rgba8 ToRgba8(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
// ToByte rounds to nearest, so a byte turned into a float here and back again is unchanged.
Color ToColor(Rgba8 p) { return {p.r / 255.f, p.g / 255.f, p.b / 255.f, p.a / 255.f}; }

// The buffer is sized from the clamped members, which relies on width_ and height_ being declared
// before pixels_.
Image::Image(int width, int height, Rgba8 fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void Image::Blend(int x, int y, Color color, float coverage) {
    if (!Contains(x, y)) return;
    Rgba8 src = ToRgba8(color);
    // Coverage is applied before rounding, so alpha is rounded once: 1.0 at coverage 0.25 gives
    // 64.
    src.a = ToByte(color.a * coverage);
    BlendOver(at(x, y), src);
}

void Image::Fill(Rgba8 colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

void Image::DrawImage(const Image& source, int x, int y, Color tint) {
    const Rgba8 t = ToRgba8(tint);
    const bool untinted = t == Rgba8{255, 255, 255, 255};
    // Clips in source coordinates. A 10-wide source at x = -3 in an 8-wide picture reads columns 3
    // to 9 and writes 0 to 6; with no overlap the loops do not run.
    const int x0 = std::max(0, -x), y0 = std::max(0, -y);
    const int x1 = std::min(source.width(), width_ - x), y1 = std::min(source.height(), height_ - y);
    for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
            Rgba8 p = source.at(sx, sy);
            if (!untinted) p = Modulate(p, t);
            BlendOver(at(x + sx, y + sy), p);
        }
}

std::optional<Image> Image::LoadFile(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) {
        Log::Error("Image: cannot load " + path.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made its own surface, so the loaded one is released whether or not that
    // succeeded.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Image: cannot convert " + path.string() + ": " + SDL_GetError());
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because an SDL surface's pitch may be larger than width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.bytes() + static_cast<std::size_t>(y) * image.pitch(),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(image.pitch()));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

bool Image::SavePng(const std::filesystem::path& path) const {
    if (empty()) {
        Log::Error("Image: refusing to save an empty picture to " + path.string());
        return false;
    }
    // RGBA32 is R,G,B,A byte by byte in memory, which is how Rgba8 is laid out.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes()), width_, height_,
                                                              32, pitch(), SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Image: cannot wrap pixels: ") + SDL_GetError());
        return false;
    }
    int result = IMG_SavePNG(surface, path.string().c_str());
    // Frees only the wrapper; the pixels still belong to this Image.
    SDL_FreeSurface(surface);
    if (result != 0) {
        Log::Error("Image: cannot write " + path.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::render
