// Gauge drawn as the width of a bar, clamped to 0..1 of its full width.
#pragma once

#include "shell/presentation/BarGauge.h"

namespace popshop {

class GaugeX : public BarGauge {
protected:
    float Factor(float p) const override { return engine::Mathf::Clamp01(p); }
    int Axis() const override { return 0; }
};

}  // namespace popshop
