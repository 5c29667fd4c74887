// The pictures UI graphics draw: sprites (a rectangle of a texture, with the border a sliced
// image keeps) and raw textures, both shared values made by the renderer's art catalogue.
#pragma once

#include <memory>

namespace engine {
struct Sprite;
class Texture2D;
}  // namespace engine

namespace engine::ui {

using SpritePtr = std::shared_ptr<Sprite>;
using TexturePtr = std::shared_ptr<Texture2D>;

}  // namespace engine::ui
