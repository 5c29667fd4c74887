// Argument checks shared by every host, and the process-wide host.
#include "engine/platform/HostServices.h"

#include <cctype>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/platform/DesktopHostServices.h"

namespace engine {
namespace {

// Each public vibration call checks its arguments, throws std::invalid_argument on a bad one, and
// only then hands the values to the matching protected Do method of the host. The current host
// lives in one function-local static, which Host reads and UseHost swaps. The naming helpers and
// the link test are plain functions that touch no host.
void CheckAmplitude(int amplitude, int lowest) {
    if (amplitude != HostServices::kDefaultAmplitude && (amplitude < lowest || amplitude > 255)) {
        throw std::invalid_argument(fmt::format("vibration amplitude {} is outside {}..255", amplitude, lowest));
    }
}

std::shared_ptr<HostServices>& Current() {
    // Built on first use, so callers need no start-up step; the reference lets UseHost replace the
    // pointer itself.
    static std::shared_ptr<HostServices> host = std::make_shared<DesktopHostServices>();
    return host;
}

}  // namespace

void HostServices::Vibrate(int64_t milliseconds, int amplitude) {
    if (milliseconds <= 0) throw std::invalid_argument(fmt::format("vibration of {} ms", milliseconds));
    // A single pulse may not have amplitude 0, while -1 passes as the default.
    CheckAmplitude(amplitude, 1);
    DoVibrate(milliseconds, amplitude);
}

void HostServices::VibratePattern(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                                  int repeat) {
    if (timings.empty()) throw std::invalid_argument("vibration pattern without timings");
    for (int64_t timing : timings) {
        if (timing < 0) throw std::invalid_argument(fmt::format("vibration pattern timing of {} ms", timing));
    }
    if (!amplitudes.empty() && amplitudes.size() != timings.size()) {
        throw std::invalid_argument(
            fmt::format("vibration pattern with {} timings and {} amplitudes", timings.size(), amplitudes.size()));
    }
    for (int amplitude : amplitudes) CheckAmplitude(amplitude, 0);
    // The cast keeps the comparison signed; against an unsigned size, -1 would count as huge. With
    // 4 timings, -1 to 3 pass and 4 throws.
    if (repeat < -1 || repeat >= static_cast<int>(timings.size())) {
        throw std::invalid_argument(fmt::format("vibration pattern repeat index {}", repeat));
    }
    DoVibratePattern(timings, amplitudes, repeat);
}

const char* ToString(HapticEffect effect) {
    switch (effect) {
        case HapticEffect::Click: return "click";
        case HapticEffect::DoubleClick: return "double click";
        case HapticEffect::HeavyClick: return "heavy click";
        case HapticEffect::Tick: return "tick";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "unknown effect";
}

const char* ToString(DeviceOrientation orientation) {
    switch (orientation) {
        case DeviceOrientation::Unknown: return "unknown";
        case DeviceOrientation::Portrait: return "portrait";
        case DeviceOrientation::PortraitUpsideDown: return "portrait upside down";
        case DeviceOrientation::LandscapeLeft: return "landscape left";
        case DeviceOrientation::LandscapeRight: return "landscape right";
        case DeviceOrientation::FaceUp: return "face up";
        case DeviceOrientation::FaceDown: return "face down";
    }
    return "unknown";
}

bool IsWebLink(std::string_view url) {
    const size_t colon = url.find("://");
    if (colon == std::string_view::npos || colon + 3 >= url.size()) return false;
    std::string scheme(url.substr(0, colon));
    // std::tolower is undefined for negative values, so bytes above 127 go through unsigned char
    // first.
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https";
}

// The reference stays valid only while some shared_ptr still owns that host, so don't keep it
// across UseHost.
HostServices& Host() { return *Current(); }

std::shared_ptr<HostServices> UseHost(std::shared_ptr<HostServices> host) {
    if (!host) host = std::make_shared<DesktopHostServices>();
    return std::exchange(Current(), std::move(host));
}

}  // namespace engine
