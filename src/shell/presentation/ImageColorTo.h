// Tweens the colour of its object's UI image, always linearly; a start colour given is shown at
// once.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "shell/presentation/SomethingTo.h"

namespace popshop {

class ImageColorTo : public SomethingTo {
public:
    engine::Color fromColor, targetColor;

    // Sets the colour at once, with no tween.
    void ChangeColor(engine::Color color);
    void ChangeColor(engine::Color target, float interval);
    void ChangeColor(engine::Color target, float interval, Callback callback);
    void ChangeColor(engine::Color from, engine::Color target, float interval);
    void ChangeColor(engine::Color from, engine::Color target, float interval, Callback callback);

protected:
    void Awake() override;

private:
    void Tween(engine::Color from, engine::Color target, float interval, Callback callback);

    engine::Handle<engine::ui::Image> image_;
};

}  // namespace popshop
