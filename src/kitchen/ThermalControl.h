// The pan's temperature, 0..1: it heats by itself and cools while the player shakes the pan. Each
// play draws its good window (fixed at 0.3..0.7 in the tutorial); the control publishes which band
// the temperature is in, Cold, Yellow (the window) or Hot, and the window's edges belong to the
// outer bands. Runs only between StartMeter and StopMeter.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/rx/ReactiveProperty.h"
#include "kitchen/PanController.h"
#include "kitchen/PanData.h"
#include "kitchen/PopcornGameTypes.h"
#include "kitchen/ThermoMeter.h"

namespace popshop {

class ThermalControl : public engine::Component {
public:
    static constexpr float TutorialCenter = 0.5f;
    static constexpr float TutorialHalfWidth = 0.2f;

    engine::Handle<PanController> panController;
    engine::Handle<ThermoMeter> thermoMeter;

    // Tuning (the pan's row replaces all eight before each play).
    float panFactor = 0.5f;
    float deadZone = 0.1f;
    float baseIncreaseSpeed = 0.03f;
    float coldIncreaseSpeed = 0.03f;
    float hotIncreaseSpeed = 0.07f;
    float maxDecreaseSpeed = 0.03f;
    float yellowSize = 0.f;
    float randomRange = 0.f;
    // Smoothing of heating and cooling changes, seconds.
    float increaseDuration = 0.3f;
    float decreaseDuration = 0.1f;

    engine::ReadOnlyReactiveProperty<ThermalCondition> Condition() const { return condition_.AsReadOnly(); }

    void SetPanData(const PanData& pan);
    // Stops the temperature at 0, draws the window and lays out the gauge, puts the pan back and
    // lets the player drag it. The published band stays as it was until StartMeter.
    void ResetMeter(bool isTutorial);
    // The temperature runs; its band is published even when it did not change.
    void StartMeter();
    // The temperature stops and the pan can no longer be dragged.
    void StopMeter();

    ThermalCondition GetCondition() const;
    // std::out_of_range naming "thermalCondition" for a non-member.
    float GetIncreaseSpeed(ThermalCondition thermalCondition) const;

    float temperature() const { return temperature_; }
    float temperatureSpeed() const { return temperatureSpeed_; }
    float panSpeed() const { return panSpeed_; }
    float coldValue() const { return coldValue_; }
    float hotValue() const { return hotValue_; }
    bool isMove() const { return isMove_; }
    // Puts the temperature somewhere without running a frame (tests and tuning).
    void SetTemperature(float temperature) { temperature_ = temperature; }

protected:
    void Update() override;

private:
    float temperature_ = 0.f;
    float temperatureSpeed_ = 0.f;
    float panSpeed_ = 0.f;
    float coldValue_ = 0.f;
    float hotValue_ = 0.f;
    bool isMove_ = false;
    engine::ReactiveProperty<ThermalCondition> condition_{ThermalCondition::Cold};
};

}  // namespace popshop
