// Keeps a slider and a scroll view in step both ways, on the slider's axis; the view starts at
// the top (vertical) or the left (horizontal).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"

namespace popshop {

class ScrollViewSlider : public engine::Component {
public:
    engine::Handle<engine::ui::ScrollRect> scrollRect;
    engine::Handle<engine::ui::Slider> verticalSlider;  // used for either axis
    engine::ui::Slider::Direction direction = engine::ui::Slider::Direction::BottomToTop;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int sliderListener_ = 0, scrollListener_ = 0;
};

}  // namespace popshop
