// Gauge set and roll.
#include "shell/presentation/GaugeParent.h"

#include "core/BehaviourExtensions.h"
#include "engine/core/GameObject.h"

namespace popshop {

// Sets a gauge at once or rolls it through repeated UpdateGauge calls, which subclasses implement
// to draw the value and record it as the percentage. Because each step records its value, a roll
// given only a target starts from what was last set.
void GaugeParent::StopAnimation() {
    BehaviourExtensions::SafeStopRoutine(*this, animation);
    animation = {};
}

void GaugeParent::Initialize(float p) {
    StopAnimation();
    UpdateGauge(p);
}

void GaugeParent::GaugeAnimation(float to, float duration) { GaugeAnimation(Percentage(), to, duration); }

void GaugeParent::GaugeAnimation(float from, float to, float duration) {
    if (!gameObject().activeInHierarchy()) {
        UpdateGauge(to);
        return;
    }
    StopAnimation();
    // From 0.2 to 0.8, t = 0.5 gives 0.5. The closing call passes the target itself, so rounding
    // in the sum can't leave the gauge slightly off.
    animation = BehaviourExtensions::CallLerpSmooth(
        *this, duration, [this, from, to](float t) { UpdateGauge(from + (to - from) * engine::Mathf::Clamp01(t)); },
        [this, to] { UpdateGauge(to); });
}

}  // namespace popshop
