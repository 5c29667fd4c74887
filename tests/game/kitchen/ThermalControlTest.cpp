// The pan's temperature: the window of a play (tutorial, random, clipped at the ends), the bands
// at and between its edges, heating and cooling from the pan's drag speed, the ends of the gauge,
// the forced publication at the start, and the gauge's band layout.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "tests/game/kitchen/PanAreaFixture.h"

namespace popshop {
namespace {

class Thermal : public testing::PanAreaFixture {
protected:
    PanData Row(float yellowSize, float randomRange) const {
        PanData pan;
        pan.panFactor = 0.06f;
        pan.deadZone = 0.1f;
        pan.baseIncreaseSpeed = 0.12f;
        pan.coldIncreaseSpeed = 0.15f;
        pan.hotIncreaseSpeed = 0.2f;
        pan.maxDecreaseSpeed = 0.3f;
        pan.yellowSize = yellowSize;
        pan.randomRange = randomRange;
        return pan;
    }
    // A drag step of the pan by `dx` world units in a frame of 1/60 s.
    void DragBy(float dx) {
        PanController& pan = *area.panController;
        const engine::Vector3 at = pan.target->position();
        const engine::Camera* camera = engine::Camera::main();
        const engine::Vector3 screen = camera->WorldToScreenPoint(at);
        pan.BeginDragAt({screen.x, screen.y});
        const engine::Vector3 to = camera->WorldToScreenPoint(at + engine::Vector3{dx, 0.f, 0.f});
        pan.DragTo({to.x, to.y});
    }
};

TEST_F(Thermal, EveryPlayDrawsItsWindowAndTheTutorialsIsFixed) {
    struct Case { float yellowSize, randomRange; bool tutorial; float cold, hot; };
    for (auto c : {Case{0.25f, 0.2f, true, 0.3f, 0.7f}, {0.4f, 0.f, false, 0.3f, 0.7f},
                   {1.2f, 0.f, false, 0.f, 1.f}, {0.1f, 0.f, false, 0.45f, 0.55f}}) {
        thermal().SetPanData(Row(c.yellowSize, c.randomRange));
        thermal().ResetMeter(c.tutorial);
        EXPECT_FLOAT_EQ(thermal().coldValue(), c.cold) << c.yellowSize << " " << c.tutorial;
        EXPECT_FLOAT_EQ(thermal().hotValue(), c.hot) << c.yellowSize << " " << c.tutorial;
    }
    // A wandering window keeps its width and stays within the range, and it moves.
    thermal().SetPanData(Row(0.25f, 0.2f));
    float lowest = 1.f, highest = 0.f;
    for (int play = 0; play < 200; ++play) {
        thermal().ResetMeter(false);
        const float center = 0.5f * (thermal().coldValue() + thermal().hotValue());
        EXPECT_NEAR(thermal().hotValue() - thermal().coldValue(), 0.25f, 1e-5f);
        lowest = std::min(lowest, center), highest = std::max(highest, center);
    }
    EXPECT_GE(lowest, 0.3f - 1e-5f);
    EXPECT_LE(highest, 0.7f + 1e-5f);
    EXPECT_GT(highest - lowest, 0.2f);
}

TEST_F(Thermal, TheEdgesBelongToTheOuterBands) {
    thermal().SetPanData(Row(0.4f, 0.f));
    thermal().ResetMeter(false);  // 0.3 to 0.7
    struct Case { float t; ThermalCondition want; };
    for (auto [t, want] : {Case{0.f, ThermalCondition::Cold}, {0.3f, ThermalCondition::Cold},
                           {0.31f, ThermalCondition::Yellow}, {0.69f, ThermalCondition::Yellow},
                           {0.7f, ThermalCondition::Hot}, {1.f, ThermalCondition::Hot}}) {
        thermal().SetTemperature(t);
        EXPECT_EQ(thermal().GetCondition(), want) << t;
    }
    // A window over the whole gauge: cold only at 0, hot only at 1.
    thermal().SetPanData(Row(1.2f, 0.f));
    thermal().ResetMeter(false);
    for (auto [t, want] : {Case{0.f, ThermalCondition::Cold}, {0.001f, ThermalCondition::Yellow},
                           {0.999f, ThermalCondition::Yellow}, {1.f, ThermalCondition::Hot}}) {
        thermal().SetTemperature(t);
        EXPECT_EQ(thermal().GetCondition(), want) << t;
    }
    EXPECT_THROW(thermal().GetIncreaseSpeed(static_cast<ThermalCondition>(7)), std::out_of_range);
}

TEST_F(Thermal, StartPublishesTheBandEvenWhenItDidNotChange) {
    std::vector<ThermalCondition> heard;
    thermal().Condition().Subscribe([&](ThermalCondition c) { heard.push_back(c); }).AddTo(thermal());
    thermal().SetPanData(Row(0.4f, 0.f));
    for (int play = 0; play < 2; ++play) {
        thermal().ResetMeter(true);
        thermal().StartMeter();
    }
    EXPECT_EQ(heard, (std::vector<ThermalCondition>{ThermalCondition::Cold, ThermalCondition::Cold,
                                                    ThermalCondition::Cold}));
    // Running on, a change is told once.
    rt.StepSeconds(3.f);
    EXPECT_EQ(heard.back(), ThermalCondition::Yellow);
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(Thermal, StillPanHeatsThroughTwoBlends) {
    thermal().SetPanData(Row(0.4f, 0.f));
    thermal().ResetMeter(true);
    thermal().StartMeter();
    rt.StepFrame(kFrame);
    // In Cold: towards the cold speed, then towards the base speed, each by dt / 0.3.
    const float f = kFrame / 0.3f;
    const float once = engine::Mathf::Lerp(0.f, 0.15f, f);
    EXPECT_NEAR(thermal().temperatureSpeed(), engine::Mathf::Lerp(once, 0.12f, f), 1e-6f);
    EXPECT_NEAR(thermal().temperature(), thermal().temperatureSpeed() * kFrame, 1e-6f);
    // Heating stops at 1 and the speed keeps its value there.
    rt.StepSeconds(12.f);
    EXPECT_FLOAT_EQ(thermal().temperature(), 1.f);
    EXPECT_NEAR(thermal().temperatureSpeed(), 0.2f, 1e-3f);
    EXPECT_EQ(thermal().Condition().Value(), ThermalCondition::Hot);
}

TEST_F(Thermal, ShakingCoolsAndAPanSpeedAtTheDeadZoneStillHeats) {
    thermal().SetPanData(Row(0.4f, 0.f));
    thermal().ResetMeter(true);
    thermal().StartMeter();
    thermal().SetTemperature(0.5f);
    // A steady shake: cooling reaches the strongest speed and stops at 0.
    for (int frame = 0; frame < 240; ++frame) {
        DragBy(frame % 12 < 6 ? 0.11f : -0.11f);
        rt.StepFrame(kFrame);
    }
    EXPECT_GT(thermal().panSpeed(), thermal().deadZone);
    EXPECT_NEAR(thermal().temperatureSpeed(), -0.3f, 1e-3f);
    EXPECT_FLOAT_EQ(thermal().temperature(), 0.f);
    // A drag exactly at the dead zone counts as still.
    thermal().SetTemperature(0.5f);
    DragBy(0.05f);
    thermal().deadZone = area.panController->Velocity().magnitude() * thermal().panFactor;
    const float before = thermal().temperatureSpeed();
    rt.StepFrame(kFrame);
    EXPECT_FLOAT_EQ(thermal().panSpeed(), thermal().deadZone);
    EXPECT_GT(thermal().temperatureSpeed(), before);
}

TEST_F(Thermal, StopFreezesTheHeatAndTheResetPutsThePanBack) {
    thermal().SetPanData(Row(0.4f, 0.f));
    thermal().ResetMeter(true);
    thermal().StartMeter();
    rt.StepSeconds(2.f);
    DragBy(0.3f);
    const engine::Vector3 moved = area.panController->target->position();
    thermal().StopMeter();
    EXPECT_FALSE(area.panController->enabled());
    EXPECT_EQ(area.panController->Velocity(), engine::Vector2::zero());
    const float frozen = thermal().temperature();
    rt.StepSeconds(1.f);
    EXPECT_EQ(thermal().temperature(), frozen);
    EXPECT_NE(moved, engine::Vector3(0.f, -2.6f, 0.f));
    thermal().ResetMeter(true);
    EXPECT_TRUE(area.panController->enabled());
    EXPECT_EQ(thermal().temperature(), 0.f);
    EXPECT_EQ(area.panController->target->position(), engine::Vector3(0.f, -2.6f, 0.f));
    EXPECT_EQ(area.thermoMeter->slider->value(), 0.f);
}

TEST_F(Thermal, TheGaugeLaysItsBandsOutForTheWindow) {
    ThermoMeter& meter = *area.thermoMeter;
    const float width = meter.slider->gameObject().GetComponent<engine::ui::RectTransform>()->rect().width;
    ASSERT_GT(width, 0.f);
    struct Case { float cold, hot; };
    for (auto [cold, hot] : {Case{0.3f, 0.7f}, {0.f, 1.f}, {0.55f, 0.8f}}) {
        meter.SetScale(cold, hot);
        EXPECT_NEAR(meter.coldCondition->rect().width, width * cold, 1e-3f) << cold;
        EXPECT_NEAR(meter.hotCondition->rect().width, width * (1.f - hot), 1e-3f) << hot;
        EXPECT_NEAR(meter.yellowCondition->rect().width, width * (hot - cold), 1e-3f) << cold;
        EXPECT_NEAR(meter.yellowCondition->localPosition().x, (cold + hot) * width * 0.5f - width * 0.5f, 1e-3f);
    }
    meter.SetValue(0.42f);
    EXPECT_FLOAT_EQ(meter.slider->value(), 0.42f);
}

}  // namespace
}  // namespace popshop
