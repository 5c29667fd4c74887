// The pictures UI graphics draw: sprites (a rectangle of a texture, with the border a sliced
// image keeps) and raw textures, the renderer's shared values.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine::ui {

using engine::SpritePtr;
using engine::TexturePtr;

}  // namespace engine::ui
