// The tutorial mask: a darkening backdrop with a cut-out over one control and an animated arrow
// pointing at it (below the control, or above it when flipped).
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Unmask.h"
#include "shell/DialogClosing.h"

namespace popshop {

class TutorialObjectMask : public engine::Component {
public:
    static inline const std::string Under = "Under";

    engine::Handle<engine::ui::Unmask> unmask;       // the hole over the target
    engine::Handle<engine::ui::Unmask> unmaskArrow;  // on the arrow; its object is the arrow
    engine::Handle<engine::ui::Image> unMaskImage;
    engine::Handle<engine::ui::Image> backgroundImage;
    AnimatorTrigger arrowAnimator;

    void SetTarget(engine::ui::RectTransform& target);
    void SetSprite(engine::SpritePtr sprite);
    void SetArrowActive(bool active);
    void SetBGAlpha(float a);
    // Puts the arrow on the target, moved off it by half of both heights plus the offset.
    void SetTargetArrow(engine::ui::RectTransform& target, bool isFlip = false, float offset = 0.f);
    // Any object: by half the arrow's height plus the offset, keeping the arrow's size.
    void SetTargetArrow(engine::Transform& target, bool isFlip = false, float offset = 0.f);

private:
    engine::ui::RectTransform* Arrow() const;
};

}  // namespace popshop
