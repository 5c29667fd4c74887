// Sprite helpers.
#include "engine/render/Sprite.h"

namespace engine {

// Turns a sprite's pixel rect into 0..1 texture coordinates, falling back to the full range
// without a usable texture, and builds sprites whose rect spans their whole texture.
Rect Sprite::uvRect() const {
    if (!texture || texture->width() == 0 || texture->height() == 0) return {0.f, 0.f, 1.f, 1.f};
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, std::string name, float pixelsPerUnit, Vector2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    // Measured before the move below empties `texture`; a null texture gives a 0 x 0 rect.
    float w = texture ? static_cast<float>(texture->width()) : 0.f;
    float h = texture ? static_cast<float>(texture->height()) : 0.f;
    sprite->texture = std::move(texture);
    sprite->name = std::move(name);
    sprite->rect = {0.f, 0.f, w, h};
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

}  // namespace engine
