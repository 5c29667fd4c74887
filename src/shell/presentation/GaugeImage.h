// Gauge drawn as the fill amount of an image (which itself keeps it within 0..1).
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "shell/presentation/GaugeParent.h"

namespace popshop {

class GaugeImage : public GaugeParent {
public:
    engine::Handle<engine::ui::Image> gauge;

    void UpdateGauge(float p) override {
        if (auto* image = gauge.get()) image->SetFillAmount(p);
        percentage = p;
    }
};

}  // namespace popshop
