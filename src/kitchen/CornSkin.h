// A kernel's picture: raw, popped or burnt, on the kernel's sprite renderer.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "kitchen/PopcornGameTypes.h"

namespace popshop {

class CornSkin : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    engine::SpritePtr cornSeedSprite;
    engine::SpritePtr cornSimpleSprite;
    engine::SpritePtr cornBurntSprite;

    // The sprite of that condition; std::out_of_range naming "condition" for a non-member.
    void ChangeSkin(CornCondition condition);
    // Any other picture (the recipe's topping); none keeps the picture as it is.
    void ChangeSprite(const engine::SpritePtr& sprite);
};

}  // namespace popshop
