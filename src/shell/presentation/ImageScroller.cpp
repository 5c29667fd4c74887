// Raw-image texture scroll.
#include "shell/presentation/ImageScroller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"

namespace popshop {

// Awake copies the image's UV rectangle into rect_; each LateUpdate then shifts that copy and
// writes it back whole, so a uvRect set elsewhere is overwritten.
void ImageScroller::Awake() {
    auto* image = GetComponent<engine::ui::RawImage>();
    image_ = image;
    if (!image) return;
    rect_ = image->uvRect;
    // On a 1200 by 1600 screen a width of 1 becomes 0.75 / 0.5625 = 1.333.
    if (isStretchWidth && engine::Screen::height() > 0)
        rect_.width = rect_.width * (static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height())) /
                      ReferenceAspect;
}

float ImageScroller::FrameSeconds() const { return engine::Time::deltaTime(); }

void ImageScroller::LateUpdate() {
    auto* image = image_.get();
    if (!image) return;
    const float dt = FrameSeconds();
    rect_.x += speedX * dt;
    rect_.y += speedY * dt;
    image->uvRect = rect_;
}

}  // namespace popshop
