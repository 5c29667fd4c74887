// Renders the camera on its object once into a new texture of a given size on request; the
// caller owns the texture. The engine keeps no mipmaps and draws in one colour space, so those
// two choices only name the request; RGB24 drops the alpha.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"

namespace popshop {

enum class TextureFormat { ARGB32, RGBA32, RGB24 };

class CaptchaRenderTexture : public engine::Component {
public:
    engine::TexturePtr CaptchaToTexture2D(int width, int height, int depth, bool linear, bool mipmap,
                                          TextureFormat format);

protected:
    void Awake() override { cam_ = GetComponent<engine::Camera>(); }

private:
    engine::Handle<engine::Camera> cam_;
};

}  // namespace popshop
