// The wall clock at the stall: shows the local time at once, then reads it every `timing`
// seconds and moves the needles when the minute changed.
#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace popshop {

class ClockView : public engine::Component {
public:
    engine::Handle<engine::Transform> shortNeedle, longNeedle;
    float timing = 60.f;

    // Short needle hour × 30 + minute / 2 (whole degrees), long needle minute × 6, clockwise.
    void SetClock(const engine::DateTime& localTime);

protected:
    void Start() override;
};

}  // namespace popshop
