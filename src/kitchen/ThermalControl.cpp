// Pan temperature: window, heating, cooling and bands.
#include "kitchen/ThermalControl.h"

#include <stdexcept>

#include "engine/base/Random.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace popshop {

using engine::Mathf;

// Turns the pan's movement into a temperature between 0 and 1 and publishes the band it falls in.
// SetPanData comes before ResetMeter, which draws the window from yellowSize and randomRange;
// StartMeter then lets Update run until StopMeter. Each frame Update eases the speed towards
// cooling or heating, adds it to the temperature, moves the gauge and publishes the band, which in
// turn selects the heating speed of the next frame.
void ThermalControl::SetPanData(const PanData& pan) {
    panFactor = pan.panFactor;
    deadZone = pan.deadZone;
    baseIncreaseSpeed = pan.baseIncreaseSpeed;
    coldIncreaseSpeed = pan.coldIncreaseSpeed;
    hotIncreaseSpeed = pan.hotIncreaseSpeed;
    maxDecreaseSpeed = pan.maxDecreaseSpeed;
    yellowSize = pan.yellowSize;
    randomRange = pan.randomRange;
}

void ThermalControl::ResetMeter(bool isTutorial) {
    isMove_ = false;
    temperature_ = 0.f;
    temperatureSpeed_ = 0.f;
    if (thermoMeter) thermoMeter->SetValue(0.f);
    const float center = isTutorial ? TutorialCenter : 0.5f + engine::Random::Range(-randomRange, randomRange);
    const float halfWidth = isTutorial ? TutorialHalfWidth : yellowSize * 0.5f;
    // The window is cut off at the ends of the scale. A yellowSize of 0.2 and a draw of +0.1 give
    // 0.5..0.7; a centre of 0.95 gives 0.85..1.
    coldValue_ = Mathf::Max(0.f, center - halfWidth);
    hotValue_ = Mathf::Min(1.f, center + halfWidth);
    if (thermoMeter) thermoMeter->SetScale(coldValue_, hotValue_);
    if (panController) {
        panController->ResetTargetPosition();
        panController->SetEnabled(true);
    }
}

void ThermalControl::StartMeter() {
    isMove_ = true;
    // After a reset the band is Cold and may equal the one last published, so a plain SetValue
    // could leave subscribers without a start value.
    condition_.SetValueAndForceNotify(GetCondition());
}

void ThermalControl::StopMeter() {
    isMove_ = false;
    if (panController) panController->SetEnabled(false);
}

ThermalCondition ThermalControl::GetCondition() const {
    if (temperature_ <= coldValue_) return ThermalCondition::Cold;
    if (temperature_ >= hotValue_) return ThermalCondition::Hot;
    return ThermalCondition::Yellow;
}

float ThermalControl::GetIncreaseSpeed(ThermalCondition thermalCondition) const {
    switch (thermalCondition) {
        case ThermalCondition::Cold: return coldIncreaseSpeed;
        case ThermalCondition::Yellow: return baseIncreaseSpeed;
        case ThermalCondition::Hot: return hotIncreaseSpeed;
    }
    throw std::out_of_range("thermalCondition: " + ToString(thermalCondition) + " is not a heat band");
}

void ThermalControl::Update() {
    if (!isMove_) return;
    const float dt = engine::Time::deltaTime();
    const float speed = panController ? panController->Velocity().magnitude() : 0.f;
    panSpeed_ = speed * panFactor;
    if (panSpeed_ > deadZone) {
        // The pull is capped: at panSpeed_ 0.2 and a cap of 0.03 the target is -0.03. A dt of 0.02
        // over 0.1 s covers a fifth of the way, so the durations must not be 0.
        temperatureSpeed_ =
            Mathf::Lerp(temperatureSpeed_, -Mathf::Min(panSpeed_, maxDecreaseSpeed), dt / decreaseDuration);
    } else {
        // Two blends in a row: towards the band's own heating, then towards the general one.
        const ThermalCondition current = condition_.Value();
        const float step = dt / increaseDuration;
        // With cold 0.05, base 0.03 and step 0.1, a speed of 0 becomes 0.005 here and 0.0075 after
        // the second blend.
        temperatureSpeed_ = Mathf::Lerp(temperatureSpeed_, GetIncreaseSpeed(current), step);
        temperatureSpeed_ = Mathf::Lerp(
            temperatureSpeed_, current == ThermalCondition::Hot ? hotIncreaseSpeed : baseIncreaseSpeed, step);
    }
    temperature_ = Mathf::Clamp01(temperature_ + temperatureSpeed_ * dt);
    if (thermoMeter) thermoMeter->SetValue(temperature_);
    condition_.SetValue(GetCondition());
}

}  // namespace popshop
