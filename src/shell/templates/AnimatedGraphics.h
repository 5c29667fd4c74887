// What lets animation clips drive the UI: the colour of the graphic on the same object, and the
// sprite of the image on it (by catalogue path).
#pragma once
#include "engine/anim/AnimationTargets.h"
#include "engine/core/Component.h"

namespace popshop {

class GraphicColorTarget : public engine::Component, public engine::AnimatedColorTarget {
public:
    engine::Color GetAnimatedColor() const override;
    void SetAnimatedColor(engine::Color color) override;
};

// A path with no sprite in the catalogue leaves the picture as it is.
class ImageSpriteTarget : public engine::Component, public engine::AnimatedSpriteTarget {
public:
    void SetAnimatedSprite(const std::string& spritePath) override;
};

}  // namespace popshop
