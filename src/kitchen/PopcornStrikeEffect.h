// The popcorn that strikes the screen: three particle renderers that take burnt materials when the
// kernel that flew out was burnt.
#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "kitchen/PopcornGameTypes.h"

namespace popshop {

class PopcornStrikeEffect : public engine::Component {
public:
    engine::Handle<engine::ParticleSystemRenderer> particleRenderA, particleRenderB, particleRenderC;
    engine::MaterialPtr burntMaterialA, burntMaterialB, burntMaterialC;

    // Burnt puts the burnt materials on; any other value changes nothing.
    void ChangeSkin(CornCondition condition);
};

}  // namespace popshop
