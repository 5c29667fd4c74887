// A kernel flying out of the pan: the kernel and its grain pictures, with burnt ones for a burnt
// kernel. Raw and popped kernels keep the pictures the effect was made with.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "kitchen/PopcornGameTypes.h"

namespace popshop {

class CornSpilled : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> spilledCornRenderer;
    engine::Handle<engine::SpriteRenderer> spilledCornGrainRenderer;
    engine::SpritePtr spilledBurntCornSprite;
    engine::SpritePtr spilledBurntCornGrainSprite;

    // std::out_of_range naming "condition" for a non-member.
    void ChangeCornSkin(CornCondition condition);
};

}  // namespace popshop
