// Colour and sprite of UI graphics as animation targets.
#include "shell/templates/AnimatedGraphics.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"

namespace popshop {

// Both targets look up the graphic or image on their own object at every call and store nothing,
// so it may be added before or after them. Without one, the colour reads as white and writes are
// dropped.
engine::Color GraphicColorTarget::GetAnimatedColor() const {
    auto* graphic = gameObject().GetComponent<engine::ui::Graphic>();
    return graphic ? graphic->color : engine::Color::white();
}

void GraphicColorTarget::SetAnimatedColor(engine::Color color) {
    if (auto* graphic = gameObject().GetComponent<engine::ui::Graphic>()) graphic->color = color;
}

void ImageSpriteTarget::SetAnimatedSprite(const std::string& spritePath) {
    auto* image = gameObject().GetComponent<engine::ui::Image>();
    if (!image) return;
    if (auto sprite = engine::SpriteLibrary::Load(spritePath)) image->sprite = sprite;
}

}  // namespace popshop
