// A texture a camera renders into instead of the screen. After the camera has drawn, the result
// is in the texture's pixels: it can be drawn like any texture, read, or saved.
#pragma once

#include <memory>

#include "engine/render/Texture2D.h"

namespace engine {

class RenderTexture {
public:
    // Sizes below 1 are refused (std::invalid_argument); depth is accepted and not used.
    RenderTexture(int width, int height, int depth = 0);

    int width() const { return texture_->width(); }
    int height() const { return texture_->height(); }
    const TexturePtr& texture() const { return texture_; }
    // A copy of the pixels as they stand (what the camera drew last).
    render::Image ReadPixels() const { return texture_->pixels(); }

private:
    TexturePtr texture_;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
