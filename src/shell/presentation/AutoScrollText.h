// Marquee: slides its label in from the parent's right edge at three times `speed`, rests 2 s at
// the left edge, scrolls it out to the left at `speed`, waits 0.5 s and starts again, for as
// long as the object is enabled (enabling starts it over). Scaled game time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace popshop {

class AutoScrollText : public engine::Component {
public:
    static constexpr float InSpeedFactor = 3.f;
    static constexpr float RestSeconds = 2.f;
    static constexpr float PauseSeconds = 0.5f;

    float speed = 100.f;  // layout units per second

    float ParentSizeX() const { return parentSizeX_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Scroll();
    void SetX(float x);

    engine::Handle<engine::ui::RectTransform> rectTransform_;
    float parentSizeX_ = 0.f;
};

}  // namespace popshop
