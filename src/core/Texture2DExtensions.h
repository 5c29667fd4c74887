// Texture2DExtensions: a sprite over a whole texture with its pivot at the bottom-left corner.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace popshop {

class Texture2DExtensions {
public:
    Texture2DExtensions() = delete;

    // The rectangle (0, 0, width, height), pivot (0, 0); a missing texture is an argument error.
    static engine::SpritePtr ToSprite(const engine::TexturePtr& texture);
};

}  // namespace popshop
