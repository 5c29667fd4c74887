// One render of a camera into a texture.
#include "shell/presentation/CaptchaRenderTexture.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderTexture.h"

namespace popshop {

// Points the camera at a temporary render target, draws once, and copies the pixels into a new
// texture. The result is null when Awake found no camera.
engine::TexturePtr CaptchaRenderTexture::CaptchaToTexture2D(int width, int height, int depth, bool, bool,
                                                            TextureFormat format) {
    auto* camera = cam_.get();
    if (!camera) return nullptr;
    auto target = std::make_shared<engine::RenderTexture>(width, height, depth);
    // Put back right after the render, so the camera goes on drawing where it did before.
    engine::RenderTexturePtr previous = camera->targetTexture;
    camera->targetTexture = target;
    camera->Render();
    camera->targetTexture = previous;
    engine::render::Image pixels = target->ReadPixels();
    // The image still has an alpha channel, so dropping alpha means making each pixel opaque.
    if (format == TextureFormat::RGB24)
        for (auto& p : pixels.pixels()) p.a = 255;
    return std::make_shared<engine::Texture2D>(std::move(pixels), "CaptchaRenderTexture");
}

}  // namespace popshop
