// A UI image: a sprite drawn over the rectangle, tinted by its colour, either stretched
// (simple), nine-sliced (the sprite's border kept unstretched), tiled, or filled (only a part
// shown: fillAmount 0..1 of the width, height or an angle, from fillOrigin). overrideSprite,
// when set, is drawn instead of sprite (a button's sprite swap uses it). An optional material
// draws a simple image through its render mode (a cross-fade between two textures, say).
#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiAssets.h"

namespace engine::ui {

class Image : public Graphic {
public:
    Image() : Graphic(GraphicKind::Image) {}
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins by method: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; radial
    // ones BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3 (Radial360: Bottom 0, Right 1,
    // Top 2, Left 3).
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };

    SpritePtr sprite;
    SpritePtr overrideSprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    MaterialPtr material;  // none: the sprite drawn tinted

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
    // Sizes the rectangle to the sprite's pixels (at 100 pixels per unit, one canvas unit a
    // pixel), its anchors drawn together; nothing without a sprite.
    void SetNativeSize();
    // What is drawn: the override when there is one, else the sprite.
    const SpritePtr& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }

private:
    float fillAmount_ = 1.f;
};

}  // namespace engine::ui
