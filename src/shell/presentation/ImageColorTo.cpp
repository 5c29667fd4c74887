// Image colour tween.
#include "shell/presentation/ImageColorTo.h"

#include "core/ActionExtensions.h"
#include "engine/core/GameObject.h"

namespace popshop {

// Every timed overload ends in Tween, which stores both end colours and hands Begin a step that
// blends between them. Overloads without a start colour read it from the image, and those without
// a callback pass EmptyAction. The image is cached in Awake, so that must have run first.
void ImageColorTo::Awake() { image_ = GetComponent<engine::ui::Image>(); }

void ImageColorTo::ChangeColor(engine::Color color) { image_->color = color; }
void ImageColorTo::ChangeColor(engine::Color target, float interval) {
    Tween(image_->color, target, interval, ActionExtensions::EmptyAction);
}
void ImageColorTo::ChangeColor(engine::Color target, float interval, Callback callback) {
    Tween(image_->color, target, interval, std::move(callback));
}
void ImageColorTo::ChangeColor(engine::Color from, engine::Color target, float interval) {
    ChangeColor(from, target, interval, ActionExtensions::EmptyAction);
}
void ImageColorTo::ChangeColor(engine::Color from, engine::Color target, float interval, Callback callback) {
    // Written here so the start colour does not wait for the first step.
    image_->color = from;
    Tween(from, target, interval, std::move(callback));
}

void ImageColorTo::Tween(engine::Color from, engine::Color target, float interval, Callback callback) {
    fromColor = from;
    targetColor = target;
    Begin(
        [this](float t) {
            // A step that finds no image changes nothing.
            if (auto* image = image_.get()) image->color = engine::Color::Lerp(fromColor, targetColor, t);
        },
        interval, std::move(callback), EasingType::Linear);
}

}  // namespace popshop
