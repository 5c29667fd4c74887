// Gauge drawn as the height of a bar; a value is limited only from above (min(1, p)), so a
// negative value gives a negative height.
#pragma once

#include "shell/presentation/BarGauge.h"

namespace popshop {

class GaugeY : public BarGauge {
protected:
    float Factor(float p) const override { return engine::Mathf::Min(1.f, p); }
    int Axis() const override { return 1; }
};

}  // namespace popshop
