// Placing world objects in a scene built in code: an empty object, or a sprite from the art
// catalogue, at a position in its parent.
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"

namespace popshop::world {

engine::GameObject& Object(engine::Transform& parent, const std::string& name, engine::Vector3 localPosition);

// Drawn at `sortingOrder`, scaled by `scale` (a 1 × 1 unit tile scaled to its size, say).
engine::SpriteRenderer& Sprite(engine::Transform& parent, const std::string& name, const std::string& spritePath,
                               engine::Vector3 localPosition, int sortingOrder, engine::Vector2 scale = {1.f, 1.f});

}  // namespace popshop::world
