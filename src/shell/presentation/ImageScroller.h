// Scrolls the texture of the raw image on its object continuously by speedX and speedY texture
// units a second of game time; isStretchWidth widens the shown part on screens wider than 9:16
// so the texture keeps its aspect. ImageScrollerUnscaled does the same on real time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RawImage.h"

namespace popshop {

class ImageScroller : public engine::Component {
public:
    static constexpr float ReferenceAspect = 0.5625f;  // 9:16

    float speedX = 0.f, speedY = 0.f;
    bool isStretchWidth = false;

    engine::Rect UvRect() const { return rect_; }

protected:
    void Awake() override;
    void LateUpdate() override;
    virtual float FrameSeconds() const;

private:
    engine::Handle<engine::ui::RawImage> image_;
    engine::Rect rect_{0.f, 0.f, 1.f, 1.f};
};

}  // namespace popshop
