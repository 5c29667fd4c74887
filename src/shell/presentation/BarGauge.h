// Base of the gauges drawn as the size of a bar along one axis: the full size is recorded by the
// first Initialize, and a value is shown as a factor of it (the bar's place is kept).
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "shell/presentation/GaugeParent.h"

namespace popshop {

class BarGauge : public GaugeParent {
public:
    engine::Handle<engine::ui::RectTransform> gauge;

    float GaugeSize() const { return gaugeSize_; }
    void Initialize(float p) override;
    void UpdateGauge(float p) override;

protected:
    // The factor of the full size a value shows, and the axis (0 width, 1 height).
    virtual float Factor(float p) const = 0;
    virtual int Axis() const = 0;

private:
    float gaugeSize_ = -1.f;
    engine::Vector3 localPosition_;
};

}  // namespace popshop
