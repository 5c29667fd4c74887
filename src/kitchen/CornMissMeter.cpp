// Lost-kernel gauge easing.
#include "kitchen/CornMissMeter.h"

#include "core/FloatExtentions.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace popshop {

// Eases a fill image from previous_ to target_ as elapsed_ runs from 0 to 1, redrawing in every
// Update; Start resets to 0, so a value set earlier is dropped.
void CornMissMeter::Start() { ResetMeter(); }

void CornMissMeter::SetMeter(float value, bool animated) {
    // Must come before target_ changes: with no gauge, ShownValue returns target_ itself.
    previous_ = ShownValue();
    target_ = value;
    elapsed_ = animated ? 0.f : 1.f;
    if (!animated) Show(target_);
}

void CornMissMeter::ResetMeter() {
    previous_ = target_ = 0.f;
    elapsed_ = 1.f;
    Show(0.f);
}

void CornMissMeter::Update() {
    if (duration > 0.f)
        elapsed_ = engine::Mathf::Min(1.f, elapsed_ + engine::Time::deltaTime() / duration);
    else
        elapsed_ = 1.f;
    Show(engine::Mathf::Lerp(previous_, target_, FloatExtentions::EaseOutQuadratic(elapsed_)));
}

float CornMissMeter::ShownValue() const {
    if (!missGauge) return target_;
    // The inverse of Show: a fill of 0.54 gives 0.46 / 0.92 = 0.5.
    return (missGauge->fillAmount() - EmptyFill) / (1.f - EmptyFill);
}

void CornMissMeter::Show(float value) {
    if (missGauge) missGauge->SetFillAmount(EmptyFill + (1.f - EmptyFill) * value);
}

}  // namespace popshop
