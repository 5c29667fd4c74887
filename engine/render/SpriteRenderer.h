// Draws a sprite at its object's placement: the sprite's size in world units (pixels over
// pixels-per-unit) times the object's scale, turned with it, around the sprite's pivot; tinted
// by `color`, mirrored by the flips, through the renderer's material. No sprite: nothing drawn.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
public:
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }

    Color color = Color::white();
    bool flipX = false, flipY = false;
    // Sliced (and Tiled, drawn the same way) keeps the sprite's border unstretched over `size`
    // (world units).
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1.f, 1.f};

    // World-space rectangle the sprite covers (before rotation), for culling and tests.
    Rect localBounds() const;

    void Collect(RenderContext& context) override;

private:
    SpritePtr sprite_;
};

}  // namespace engine
