/*
 * Checks how NativeUtils turns the game's requests into host calls and the host's readings into
 * whole numbers. A recording host stands in for the platform: each test sets its API level, screen
 * size or uptime, calls the static functions, and then looks at the result or at the recorded
 * calls. The installed host is shared state, so the fixture keeps the one it replaces and puts it
 * back afterwards.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/RecordingHostServices.h"
#include "services/NativeUtils.h"

using namespace popshop;
using engine::HapticEffect;
using engine::HostCall;

namespace {

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = std::make_shared<engine::RecordingHostServices>();
        previous_ = engine::UseHost(host_);
    }
    void TearDown() override { engine::UseHost(previous_); }
    std::shared_ptr<engine::RecordingHostServices> host_;
    std::shared_ptr<engine::HostServices> previous_;
};

}  // namespace

class NativeUtilsHost : public HostFixture {};

TEST_F(NativeUtilsHost, EachVibrationTypePlaysItsPatternForTheApiLevel) {
    struct Case { VibrationType type; int apiLevel; HostCall want; };
    // Levels 28 and 29 mark the boundary: from 29 on the single types and DoubleStrong use a named
    // haptic effect, below it a pulse of fixed length. DoubleWeak and Triple are pulses at each
    // level listed.
    const Case cases[] = {
        {VibrationType::Once, 29, HostCall::Effect(HapticEffect::Click)},
        {VibrationType::Once, 28, HostCall::Pulse(20)},
        {VibrationType::Once, 25, HostCall::Pulse(20)},
        {VibrationType::OnceStrong, 30, HostCall::Effect(HapticEffect::HeavyClick)},
        {VibrationType::OnceStrong, 26, HostCall::Pulse(50)},
        {VibrationType::OnceWeak, 29, HostCall::Effect(HapticEffect::Tick)},
        {VibrationType::OnceWeak, 27, HostCall::Pulse(10)},
        {VibrationType::DoubleStrong, 29, HostCall::Effect(HapticEffect::DoubleClick)},
        {VibrationType::DoubleStrong, 28, HostCall::Pulse(80)},
        {VibrationType::DoubleWeak, 29, HostCall::Pulse(100)},
        {VibrationType::Triple, 33, HostCall::Pulse(200)},
        {VibrationType::Triple, 21, HostCall::Pulse(200)},
    };
    for (const auto& c : cases) {
        // The record is emptied in each pass, so exactly one call must be there and index 0 is
        // this pass's.
        host_->calls.clear();
        host_->apiLevel = c.apiLevel;
        NativeUtils::PlayVibration(c.type);
        ASSERT_EQ(host_->calls.size(), 1u) << static_cast<int>(c.type) << " at " << c.apiLevel;
        EXPECT_EQ(host_->calls[0], c.want) << static_cast<int>(c.type) << " at " << c.apiLevel;
    }
    host_->calls.clear();
    NativeUtils::PlayVibration(VibrationType::None);
    // 42 is not a value the enum names; like None, it must reach the host with no call at all.
    NativeUtils::PlayVibration(static_cast<VibrationType>(42));
    EXPECT_TRUE(host_->calls.empty());
}

TEST_F(NativeUtilsHost, SizesAreCutTowardZeroAndUptimeIsWholeSeconds) {
    // 1919.9 must read as 1919, not 1920, and 5999 ms as 5 s, not 6.
    host_->heightPixels = 1919.9f;
    host_->widthPixels = 1080.f;
    host_->uptimeMilliseconds = 5999;
    EXPECT_EQ(NativeUtils::getHeight(), 1919);
    EXPECT_EQ(NativeUtils::getWidth(), 1080);
    EXPECT_EQ(NativeUtils::systemClockTime(), 5);
    NativeUtils::forceOrientationLandscape();
    EXPECT_EQ(host_->calls.back(), HostCall::Orientation(engine::DeviceOrientation::LandscapeLeft));
}

TEST_F(NativeUtilsHost, SizesTheHostCannotTellReadAsZero) {
    // None of these fits an int, whose largest value is about 2.1e9, and converting such a float
    // is undefined behaviour in C++, so the value has to be checked before the cast.
    for (float size : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e12f}) {
        host_->widthPixels = size;
        EXPECT_EQ(NativeUtils::getWidth(), 0) << size;
    }
}
