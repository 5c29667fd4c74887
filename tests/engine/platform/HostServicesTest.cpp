// Host services: bad vibration requests are refused before any host sees them, the recording
// host keeps every request in order, the desktop host logs them, and tests can swap the host.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/platform/DesktopHostServices.h"
#include "engine/platform/HostServices.h"
#include "engine/platform/RecordingHostServices.h"

namespace {

using engine::DeviceOrientation;
using engine::HapticEffect;
using engine::HostCall;
using engine::HostServices;
using engine::RecordingHostServices;

constexpr int kDefault = HostServices::kDefaultAmplitude;

TEST(HostServices, RefusesVibrationsAPhoneWouldRefuse) {
    struct Case {
        const char* name;
        void (*call)(HostServices&);
    };
    const Case cases[] = {
        {"zero length", [](HostServices& h) { h.Vibrate(0); }},
        {"negative length", [](HostServices& h) { h.Vibrate(-20); }},
        {"amplitude 0 for a pulse", [](HostServices& h) { h.Vibrate(20, 0); }},
        {"amplitude above 255", [](HostServices& h) { h.Vibrate(20, 256); }},
        {"amplitude below -1", [](HostServices& h) { h.Vibrate(20, -2); }},
        {"empty pattern", [](HostServices& h) { h.VibratePattern({}); }},
        {"negative timing", [](HostServices& h) { h.VibratePattern({0, -5}); }},
        {"amplitudes do not match", [](HostServices& h) { h.VibratePattern({0, 50, 50}, {0, 255}); }},
        {"pattern amplitude above 255", [](HostServices& h) { h.VibratePattern({0, 50}, {0, 300}); }},
        {"repeat past the end", [](HostServices& h) { h.VibratePattern({0, 50}, {}, 2); }},
        {"repeat below -1", [](HostServices& h) { h.VibratePattern({0, 50}, {}, -2); }},
    };
    for (const auto& [name, call] : cases) {
        RecordingHostServices host;
        EXPECT_THROW(call(host), std::invalid_argument) << name;
        EXPECT_TRUE(host.calls.empty()) << name;
    }
}

TEST(RecordingHostServices, RecordsEveryRequestInOrder) {
    RecordingHostServices host;
    host.Vibrate(20);
    host.Vibrate(50, 255);
    host.VibratePattern({0, 100, 50, 100}, {0, 128, 0, 255}, 1);
    host.VibratePattern({0, 200});
    host.PlayHapticEffect(HapticEffect::DoubleClick);
    host.CancelVibration();
    host.ForceOrientation(DeviceOrientation::LandscapeLeft);
    host.ShowAlert("Disk full", "Free some space");

    const std::vector<HostCall> want = {
        HostCall::Pulse(20, kDefault),
        HostCall::Pulse(50, 255),
        HostCall::Pattern({0, 100, 50, 100}, {0, 128, 0, 255}, 1),
        HostCall::Pattern({0, 200}, {}, -1),
        HostCall::Effect(HapticEffect::DoubleClick),
        HostCall::Cancel(),
        HostCall::Orientation(DeviceOrientation::LandscapeLeft),
        HostCall::Alert("Disk full", "Free some space"),
    };
    EXPECT_EQ(host.calls, want);
    EXPECT_EQ(host.Orientation(), DeviceOrientation::LandscapeLeft) << "the forced orientation is reported";
}

TEST(DesktopHostServices, LogsRequestsAndFollowsTheWindow) {
    engine::DesktopHostServices host;
    engine::LogCapture log;
    host.Vibrate(20);
    host.Vibrate(50, 128);
    host.VibratePattern({0, 100, 50, 100}, {0, 255, 0, 255}, -1);
    host.PlayHapticEffect(HapticEffect::Tick);
    host.CancelVibration();
    for (const char* line : {"vibrate 20 ms", "vibrate 50 ms at amplitude 128", "[0, 100, 50, 100]", "tick", "cancel"}) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, line)) << line;
    }

    EXPECT_EQ(host.Orientation(), DeviceOrientation::Portrait);
    host.SetScreenSize(1280, 720);
    EXPECT_EQ(host.ScreenWidthPixels(), 1280.f);
    EXPECT_EQ(host.Orientation(), DeviceOrientation::LandscapeLeft);

    int64_t before = host.UptimeMilliseconds();
    EXPECT_GT(before, 0);
    EXPECT_GE(host.UptimeMilliseconds(), before);
}

TEST(Host, TestsCanReplaceTheProcessWideHost) {
    auto fake = std::make_shared<RecordingHostServices>();
    auto previous = engine::UseHost(fake);
    engine::Host().Vibrate(10);
    EXPECT_EQ(fake->calls, std::vector<HostCall>{HostCall::Pulse(10)});

    engine::UseHost(nullptr);
    EXPECT_NE(dynamic_cast<engine::DesktopHostServices*>(&engine::Host()), nullptr) << "null restores a desktop host";
    engine::UseHost(previous);
}

}  // namespace
