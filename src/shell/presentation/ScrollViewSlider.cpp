// Slider and scroll view in step.
#include "shell/presentation/ScrollViewSlider.h"

namespace popshop {

// Start puts a listener on each control that passes its new position to the other, looking that
// control up again at each event. OnDestroy removes both by the ids Start kept, because the
// listeners hold a pointer to this component.
void ScrollViewSlider::Start() {
    auto* slider = verticalSlider.get();
    auto* scroll = scrollRect.get();
    if (!slider || !scroll) return;
    slider->SetDirection(direction);
    const bool vertical = direction == engine::ui::Slider::Direction::BottomToTop ||
                          direction == engine::ui::Slider::Direction::TopToBottom;
    // Both listeners keep the axis found here, so a later change to direction doesn't reach them.
    const int axis = vertical ? 1 : 0;
    sliderListener_ = slider->onValueChanged.AddListener([this, axis](float value) {
        if (auto* s = scrollRect.get()) axis == 1 ? s->SetVerticalNormalizedPosition(value) : s->SetHorizontalNormalizedPosition(value);
    });
    scrollListener_ = scroll->onValueChanged.AddListener([this, axis](engine::Vector2 position) {
        if (auto* s = verticalSlider.get()) s->SetValue(axis == 1 ? position.y : position.x);
    });
    // Comes after the listeners are in place, so that a change event raised here reaches the
    // slider.
    if (vertical)
        scroll->SetVerticalNormalizedPosition(1.f);
    else
        scroll->SetHorizontalNormalizedPosition(0.f);
}

void ScrollViewSlider::OnDestroy() {
    if (auto* slider = verticalSlider.get()) slider->onValueChanged.RemoveListener(sliderListener_);
    if (auto* scroll = scrollRect.get()) scroll->onValueChanged.RemoveListener(scrollListener_);
}

}  // namespace popshop
