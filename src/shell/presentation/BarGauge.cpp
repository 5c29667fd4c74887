// Bar gauges along one axis.
#include "shell/presentation/BarGauge.h"

namespace popshop {

// Scales a bar along one axis from a full size recorded once. The negative start value of
// gaugeSize_ marks it as unrecorded, so later Initialize calls don't take an already shortened bar
// for the full one.
void BarGauge::Initialize(float p) {
    if (gaugeSize_ < 0.f)
        if (auto* bar = gauge.get()) {
            gaugeSize_ = Axis() == 0 ? bar->sizeDelta().x : bar->sizeDelta().y;
            localPosition_ = bar->localPosition();
        }
    GaugeParent::Initialize(p);
}

void BarGauge::UpdateGauge(float p) {
    percentage = p;
    auto* bar = gauge.get();
    if (!bar) return;
    // The other axis keeps its present size. With a full width of 200, a factor of 0.25 gives 50.
    engine::Vector2 size = bar->sizeDelta();
    (Axis() == 0 ? size.x : size.y) = gaugeSize_ * Factor(p);
    bar->SetSizeDelta(size);
    bar->SetLocalPosition(localPosition_);
}

}  // namespace popshop
