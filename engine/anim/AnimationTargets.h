// What an animation clip can drive besides the transform and the active flag: components that
// show a colour (sprite renderers, UI graphics) and components that show a sprite implement
// these, so clips animate them without the animator knowing the renderer.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

class AnimatedColorTarget {
public:
    virtual ~AnimatedColorTarget() = default;
    virtual Color GetAnimatedColor() const = 0;
    virtual void SetAnimatedColor(Color color) = 0;
};

class AnimatedSpriteTarget {
public:
    virtual ~AnimatedSpriteTarget() = default;
    // The sprite by resource path ("Customers/customer01_walk_1").
    virtual void SetAnimatedSprite(const std::string& spritePath) = 0;
};

}  // namespace engine
