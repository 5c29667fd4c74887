// Pushes up to three colours into the main colours of its renderer's materials (its own
// copies) after each frame, only when they changed, so an animation keying "color1".."color3"
// drives material colours. A colour whose material slot does not exist is not applied.
#pragma once

#include "engine/anim/AnimationTargets.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace popshop {

class MaterialColorChanger : public engine::Component, public engine::AnimatedFieldTarget {
public:
    engine::Color color1 = engine::Color::white(), color2 = engine::Color::white(), color3 = engine::Color::white();

    MaterialColorChanger();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Handle<engine::Renderer> renderer_;
    engine::Color prevColor_[3];
};

}  // namespace popshop
