// Sprites over whole textures.
#include "core/Texture2DExtensions.h"

#include <stdexcept>

namespace popshop {

engine::SpritePtr Texture2DExtensions::ToSprite(const engine::TexturePtr& texture) {
    // Checked before the engine is called, so the error names this function instead of arising
    // somewhere inside sprite creation.
    if (!texture) throw std::invalid_argument("ToSprite: there is no texture");
    return engine::Sprite::Create(texture, {}, 100.f, {0.f, 0.f});
}

}  // namespace popshop
