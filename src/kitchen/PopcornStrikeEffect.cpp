// Burnt looks for the screen strike.
#include "kitchen/PopcornStrikeEffect.h"

namespace popshop {

// Pairs each renderer with its own burnt material and swaps it in for a burnt kernel, skipping a
// pair whose renderer or material is missing; nothing here restores the earlier look.
void PopcornStrikeEffect::ChangeSkin(CornCondition condition) {
    if (condition != CornCondition::Burnt) return;
    const std::array<std::pair<engine::ParticleSystemRenderer*, engine::MaterialPtr>, 3> pairs{
        {{particleRenderA.get(), burntMaterialA}, {particleRenderB.get(), burntMaterialB},
         {particleRenderC.get(), burntMaterialC}}};
    for (const auto& [renderer, material] : pairs)
        if (renderer && material) renderer->SetSharedMaterial(material);
}

}  // namespace popshop
