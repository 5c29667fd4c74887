// A texture: a picture the renderer can draw from. Its pixels live in memory (an Image); each
// backend keeps its own copy in video memory and refreshes it when the version moves on
// (SetPixels, Apply). Shared by the sprites cut from it, so it is handed around as TexturePtr.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

class Texture2D {
public:
    Texture2D(int width, int height, render::Rgba8 fill = {});
    explicit Texture2D(render::Image pixels, std::string name = {});
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int width() const { return pixels_.width(); }
    int height() const { return pixels_.height(); }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const render::Image& pixels() const { return pixels_; }
    // Writable pixels; call Apply() after changing them so the renderer uploads them again.
    render::Image& mutablePixels() { return pixels_; }
    void SetPixels(render::Image pixels);
    Color GetPixel(int x, int y) const;  // x from the left, y from the top; clear outside
    void SetPixel(int x, int y, Color c);
    void Apply() { ++version_; }

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    // Unique for the process; with the version it tells a backend whether its copy is current.
    std::uint64_t uid() const { return uid_; }
    std::uint64_t version() const { return version_; }

    // Whether the texture with this id still exists; backends drop their copies of gone ones.
    static bool IsAlive(std::uint64_t uid);

private:
    std::uint64_t uid_;
    std::uint64_t version_ = 1;
    std::string name_;
    render::Image pixels_;
};

using TexturePtr = std::shared_ptr<Texture2D>;

}  // namespace engine
