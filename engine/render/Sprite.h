// A sprite: a rectangle of a texture with a pivot, a pixels-per-unit scale and the border a
// sliced image keeps unstretched. Sprites are shared values (SpritePtr); the art catalogue,
// PNG files and render read-backs make them.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct Sprite {
    TexturePtr texture;
    std::string name;
    Rect rect;                      // in texture pixels, y from the top
    Vector2 pivot{0.5f, 0.5f};      // 0..1 of the rect, y up (0 is the bottom edge)
    float pixelsPerUnit = 100.f;
    Vector4 border;                 // left, bottom, right, top in pixels (sliced drawing)

    // Size in world units (rect size / pixelsPerUnit).
    Vector2 worldSize() const { return rect.size() / pixelsPerUnit; }
    // The rect as 0..1 texture coordinates, v from the top.
    Rect uvRect() const;

    // A sprite covering the whole texture.
    static std::shared_ptr<Sprite> Create(TexturePtr texture, std::string name = {}, float pixelsPerUnit = 100.f,
                                          Vector2 pivot = {0.5f, 0.5f});
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
