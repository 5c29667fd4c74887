// Particle quads and trails.
#include "engine/render/ParticleSystemRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/LineStrip.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

// Draws each live particle as a rotated square on top of its trail, from the state that Simulate
// left, without changing it. Size and colour are worked out in simulation terms, then the position
// goes to world space and on to pixels. A sprite, when set, replaces the material's texture and
// texture area.
void ParticleSystemRenderer::Collect(RenderContext& context) {
    auto* system = GetComponent<ParticleSystem>();
    if (!system || system->particles().empty()) return;
    const Material& mat = *sharedMaterial();
    TexturePtr materialTexture = mat.mainTexture();
    const Texture2D* texture = sprite_ ? sprite_->texture.get() : materialTexture.get();
    Rect uv = sprite_ ? sprite_->uvRect() : Rect{0, 0, 1, 1};
    float ppu = context.pixelsPerUnit();
    // Particles use the system's scale for their size in local simulation.
    float scale = system->main.simulationSpace == ParticleSystemSimulationSpace::Local ? transform().lossyScale().y : 1.f;
    for (const Particle& p : system->particles()) {
        // Runs from 0 at birth to 1 at death: 4 s left of 5 gives 0.2. A zero lifetime counts as
        // over and avoids the division.
        float life = p.startLifetime > 0.f ? 1.f - p.remainingLifetime / p.startLifetime : 1.f;
        float size = p.startSize * scale;
        // The particle's stored pick keeps its size from flickering between two curves.
        if (system->sizeOverLifetime.enabled) size *= system->sizeOverLifetime.size.Evaluate(life, p.random);
        Color color = p.startColor;
        if (system->colorOverLifetime.enabled)
            color = color * Color::Lerp(system->colorOverLifetime.start, system->colorOverLifetime.end, life);
        Vector3 world = system->ToWorld(p.position);
        if (system->trails.enabled && !p.trail.empty()) {
            std::vector<render::StripPoint> strip;
            float width = size * system->trails.widthOverTrail;
            for (const Vector3& at : p.trail) strip.push_back({system->ToWorld(at), width, color});
            // Trail points lag one step behind, so the current position joins the strip to the
            // square.
            strip.push_back({world, width, color});
            render::AddStrip(context, trailMaterial ? *trailMaterial : mat, strip, false);
        }
        Vector2 centre = context.ToPixels(world);
        float half = size * ppu * 0.5f;
        float a = -p.rotation * Mathf::Deg2Rad;  // y runs down in pixels
        // Perpendicular half edges: a rotation of 90 turns ax to point up the screen, which is
        // counter-clockwise.
        Vector2 ax{std::cos(a) * half, std::sin(a) * half}, ay{-std::sin(a) * half, std::cos(a) * half};
        const Vector2 corners[4] = {centre - ax - ay, centre + ax - ay, centre + ax + ay, centre - ax + ay};
        DrawMaterialQuad(context.list, mat, texture, corners, uv, color);
    }
}

}  // namespace engine
