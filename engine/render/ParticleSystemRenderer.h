// Draws the particles of the particle system on its object: each a square of its size, turned
// by its rotation, tinted by its colour, textured by the renderer's sprite (or the material's
// main texture; a plain square without either), through the material's render mode. With the
// trails module on, each particle also leaves a ribbon of its recent path.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class ParticleSystemRenderer : public Renderer {
public:
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    // The material the trails are drawn with; the renderer's own when none.
    MaterialPtr trailMaterial;

    void Collect(RenderContext& context) override;

private:
    SpritePtr sprite_;
};

}  // namespace engine
