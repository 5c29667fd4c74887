// Draws a sprite at its object's placement: the sprite's size in world units (pixels over
// pixels-per-unit) times the object's scale, turned with it, around the sprite's pivot; tinted
// by `color`, mirrored by the flips, through the renderer's material. No sprite: nothing drawn.
// Animation clips recolour it and swap its sprite by resource path.
#pragma once

#include <string>

#include "engine/anim/AnimationTargets.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer, public AnimatedColorTarget, public AnimatedSpriteTarget {
public:
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) {
        sprite_ = std::move(sprite);
        animatedSpritePath_.clear();
    }

    Color color = Color::white();
    bool flipX = false, flipY = false;
    // Sliced (and Tiled, drawn the same way) keeps the sprite's border unstretched over `size`
    // (world units).
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1.f, 1.f};

    // World-space rectangle the sprite covers (before rotation), for culling and tests.
    Rect localBounds() const;

    void Collect(RenderContext& context) override;

    Color GetAnimatedColor() const override { return color; }
    void SetAnimatedColor(Color c) override { color = c; }
    // A path with no sprite shows the placeholder, as a failed image load does.
    void SetAnimatedSprite(const std::string& spritePath) override;

private:
    SpritePtr sprite_;
    std::string animatedSpritePath_;  // what the clip last showed: a clip samples every frame
};

}  // namespace engine
