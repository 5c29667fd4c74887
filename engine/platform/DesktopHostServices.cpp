// Desktop host: logs vibration and orientation requests, reads the boot clock.
#include "engine/platform/DesktopHostServices.h"

#include <time.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/Log.h"

namespace engine {

DeviceOrientation DesktopHostServices::Orientation() const {
    return height_ > width_ ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
}

void DesktopHostServices::ForceOrientation(DeviceOrientation orientation) {
    Log::Info(fmt::format("host: turn the screen to {} (a desktop window stays as it is)",
                                   ToString(orientation)));
}

int64_t DesktopHostServices::UptimeMilliseconds() const {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

void DesktopHostServices::ShowAlert(const std::string& title, const std::string& message) {
    Log::Warning(fmt::format("host alert: {}: {}", title, message));
}

void DesktopHostServices::SetScreenSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void DesktopHostServices::DoVibrate(int64_t milliseconds, int amplitude) {
    if (amplitude == kDefaultAmplitude) {
        Log::Info(fmt::format("host: vibrate {} ms", milliseconds));
    } else {
        Log::Info(fmt::format("host: vibrate {} ms at amplitude {}", milliseconds, amplitude));
    }
}

void DesktopHostServices::DoVibratePattern(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                                           int repeat) {
    Log::Info(fmt::format("host: vibrate pattern {} ms, amplitudes [{}], repeat {}", timings,
                                   fmt::join(amplitudes, ", "), repeat));
}

void DesktopHostServices::DoPlayHapticEffect(HapticEffect effect) {
    Log::Info(fmt::format("host: vibrate effect {}", ToString(effect)));
}

void DesktopHostServices::DoCancelVibration() { Log::Info("host: cancel vibration"); }

}  // namespace engine
