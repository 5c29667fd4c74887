/*
 * Turns the game's requests for vibration, screen size, orientation, uptime and alerts into calls
 * on the engine's host services. Vibration requests go from a type to a named effect with a
 * duration, and the host's API level then decides which of the two is used. Size queries share one
 * guarded reader that gives 0 on failure, while the other calls let a host exception reach the
 * caller. Nothing is cached here, so each call asks the host again.
 */
#include "services/NativeUtils.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/HostServices.h"

namespace popshop {

namespace {

// A name that matches none of the three, the plain click included, plays as Click.
engine::HapticEffect EffectNamed(const std::string& name) {
    if (name == NativeUtils::vEffectDClick) return engine::HapticEffect::DoubleClick;
    if (name == NativeUtils::vEffectHClick) return engine::HapticEffect::HeavyClick;
    if (name == NativeUtils::vEffectTick) return engine::HapticEffect::Tick;
    return engine::HapticEffect::Click;
}

// A host size cut toward zero; 0 when the host call fails or gives no usable number.
template <class Read>
int SizeOrZero(Read read) {
    try {
        const float size = read(engine::Host());
        // Converting a float outside int's range is undefined in C++, so the limit sits just below
        // 2147483647, and NaN and infinity are refused first. A size of 411.4 gives 411.
        return std::isfinite(size) && std::fabs(size) < 2.1e9f ? static_cast<int>(size) : 0;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("The host could not tell the screen size: ") + e.what());
        return 0;
    }
}

}  // namespace

void NativeUtils::VibrateAndroid(const std::string& effectName, int64_t milliseconds) {
    auto& host = engine::Host();
    const int level = host.ApiLevel();
    // From level 29 a named effect plays and its milliseconds are ignored. Levels 26 to 28, and
    // the one-shot effect from 26 up, vibrate for the given time at the default amplitude. Level
    // 25 and below get the plain timed call, since Android has amplitude control only from 26 and
    // predefined effects from 29.
    if (level > 25) {
        if (effectName != vEffectOneShot && level > 28) host.PlayHapticEffect(EffectNamed(effectName));
        else host.Vibrate(milliseconds, engine::HostServices::kDefaultAmplitude);
    } else {
        host.Vibrate(milliseconds);
    }
}

void NativeUtils::PlayVibration(VibrationType type) {
    switch (type) {
        case VibrationType::Once: PlayVibrationOnce(); break;
        case VibrationType::OnceStrong: PlayVibrationOnceStrong(); break;
        case VibrationType::OnceWeak: PlayVibrationOnceWeak(); break;
        case VibrationType::DoubleStrong: PlayVibrationDoubleStrong(); break;
        case VibrationType::DoubleWeak: PlayVibrationDoubleWeak(); break;
        case VibrationType::Triple: PlayVibrationTriple(); break;
        // A type without a case of its own does nothing.
        default: break;
    }
}

void NativeUtils::PlayVibrationOnce() { VibrateAndroid(vEffectClick, 20); }
// The 50 ms count only below level 29; from there on the host plays its heavy click instead.
void NativeUtils::PlayVibrationOnceStrong() { VibrateAndroid(vEffectHClick, 50); }
void NativeUtils::PlayVibrationOnceWeak() { VibrateAndroid(vEffectTick, 10); }
void NativeUtils::PlayVibrationDoubleStrong() { VibrateAndroid(vEffectDClick, 80); }
// The one-shot effect keeps its duration at every API level, so this is a single vibration of 100
// ms everywhere.
void NativeUtils::PlayVibrationDoubleWeak() { VibrateAndroid(vEffectOneShot, 100); }
void NativeUtils::PlayVibrationTriple() { VibrateAndroid(vEffectOneShot, 200); }

int NativeUtils::getWidth() { return SizeOrZero([](auto& host) { return host.ScreenWidthPixels(); }); }
int NativeUtils::getHeight() { return SizeOrZero([](auto& host) { return host.ScreenHeightPixels(); }); }
int NativeUtils::getPointWidth() { return SizeOrZero([](auto& host) { return host.ScreenWidthPoints(); }); }
int NativeUtils::getPointHeight() { return SizeOrZero([](auto& host) { return host.ScreenHeightPoints(); }); }
void NativeUtils::forceOrientationPortrait() { engine::Host().ForceOrientation(engine::DeviceOrientation::Portrait); }
void NativeUtils::forceOrientationLandscape() {
    engine::Host().ForceOrientation(engine::DeviceOrientation::LandscapeLeft);
}
// Whole seconds of uptime, not the time of day; the division drops the rest, so 1999 ms gives 1.
int64_t NativeUtils::systemClockTime() { return engine::Host().UptimeMilliseconds() / 1000; }

int NativeUtils::getAndroidApiLevel() {
    const int level = engine::Host().ApiLevel();
    engine::Log::Info("API level " + std::to_string(level));
    return level;
}

void NativeUtils::ShowAlert(const std::string& title, const std::string& message) { engine::Host().ShowAlert(title, message); }

}  // namespace popshop
