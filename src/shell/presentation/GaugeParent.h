// Base of the gauges that show a fraction 0..1: set at once (Initialize) or rolled over a
// duration on the smoothed frame time (GaugeAnimation); an inactive gauge shows the target at
// once. Percentage is the last value given, unclamped.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace popshop {

class GaugeParent : public engine::Component {
public:
    float Percentage() const { return percentage; }

    virtual void Initialize(float percentage);
    virtual void UpdateGauge(float percentage) = 0;
    void GaugeAnimation(float toParcentage, float duration);
    void GaugeAnimation(float fromPercentage, float toParcentage, float duration);

protected:
    void StopAnimation();

    engine::Coroutine animation;
    float percentage = 0.f;
};

}  // namespace popshop
