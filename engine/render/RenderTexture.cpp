// Render texture storage.
#include "engine/render/RenderTexture.h"

#include <stdexcept>

namespace engine {

// Checks both sizes before creating the shared texture, so width(), height() and ReadPixels() have
// one to dereference once construction succeeds.
RenderTexture::RenderTexture(int width, int height, int) {
    if (width < 1 || height < 1) throw std::invalid_argument("RenderTexture: sizes must be at least 1");
    texture_ = std::make_shared<Texture2D>(width, height);
    texture_->SetName("RenderTexture");
}

}  // namespace engine
