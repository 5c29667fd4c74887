// Temperature gauge layout.
#include "kitchen/ThermoMeter.h"

#include "engine/core/Math.h"

namespace popshop {

// Draws the temperature on a slider and sizes the three bands to the window. SetValue moves only
// the slider, while SetScale needs the track's current width and does nothing without a slider.
void ThermoMeter::Awake() { SetValue(0.f); }

void ThermoMeter::SetValue(float value) {
    if (slider) slider->SetValueWithoutNotify(value);
}

void ThermoMeter::SetScale(float coldValue, float hotValue) {
    if (!slider) return;
    auto* track = slider->gameObject().GetComponent<engine::ui::RectTransform>();
    if (!track) return;
    const float width = track->rect().width;
    if (yellowCondition) {
        // On a track 200 wide, a window of 0.5..0.7 gives a yellow band 40 wide centred at x = 20,
        // with cold 100 and hot 60 wide.
        SetWidth(*yellowCondition, engine::Mathf::Lerp(0.f, width, hotValue - coldValue));
        // Centred on the window's centre, measured from the slider's middle.
        yellowCondition->SetLocalPosition({(coldValue + hotValue) * width * 0.5f - width * 0.5f, 0.f,
                                           yellowCondition->localPosition().z});
    }
    if (coldCondition) SetWidth(*coldCondition, width * coldValue);
    if (hotCondition) SetWidth(*hotCondition, width * (1.f - hotValue));
}

void ThermoMeter::SetWidth(engine::ui::RectTransform& band, float width) {
    band.SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Horizontal, width);
}

}  // namespace popshop
