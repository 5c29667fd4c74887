// What a recipe's topping asset carries: its animated toppings shown over the pan (none when the
// asset is marked not to animate) and the picture popped kernels take.
#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace popshop {

class ToppingData : public engine::Component {
public:
    bool noAnimateFlag = false;
    std::vector<engine::Handle<engine::Animator>> toppingAnimators;
    engine::SpritePtr toppingSprite;

    // Empty when noAnimateFlag is set.
    std::vector<engine::Handle<engine::Animator>> ToppingAnimators() const {
        return noAnimateFlag ? std::vector<engine::Handle<engine::Animator>>{} : toppingAnimators;
    }
    const engine::SpritePtr& ToppingSprite() const { return toppingSprite; }
};

}  // namespace popshop
