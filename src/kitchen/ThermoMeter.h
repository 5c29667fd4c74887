// The pan's temperature gauge: a 0..1 slider over three coloured bands, cold from the left end,
// the good (yellow) window, hot to the right end. The bands' widths show the current window.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace popshop {

class ThermoMeter : public engine::Component {
public:
    engine::Handle<engine::ui::Slider> slider;
    engine::Handle<engine::ui::RectTransform> coldCondition;
    engine::Handle<engine::ui::RectTransform> yellowCondition;
    engine::Handle<engine::ui::RectTransform> hotCondition;

    void SetValue(float value);
    // Lays out the bands for a window from coldValue to hotValue (0..1 of the slider's width).
    void SetScale(float coldValue, float hotValue);

protected:
    void Awake() override;

private:
    static void SetWidth(engine::ui::RectTransform& band, float width);
};

}  // namespace popshop
