// Small calls into the device host: the vibration patterns of the game's vibration types, the
// screen size, forced orientation, the uptime clock and the platform alert. Everything goes
// through the engine's host services; host failures reach the caller.
#pragma once

#include <cstdint>
#include <string>

namespace popshop {

enum class VibrationType { None = 0, Once = 1, OnceStrong = 2, OnceWeak = 3, DoubleStrong = 4, DoubleWeak = 5, Triple = 6 };

class NativeUtils {
public:
    // Names of the host's vibration effects; the one-shot marker means "never a predefined effect".
    static inline const std::string vEffectOneShot = "EFFECT_DEFAULT_AMPLITUDE";
    static inline const std::string vEffectClick = "EFFECT_CLICK";
    static inline const std::string vEffectDClick = "EFFECT_DOUBLE_CLICK";
    static inline const std::string vEffectHClick = "EFFECT_HEAVY_CLICK";
    static inline const std::string vEffectTick = "EFFECT_TICK";

    static void PlayVibration(VibrationType type);  // None and unknown values play nothing
    static void PlayVibrationOnce();
    static void PlayVibrationOnceStrong();
    static void PlayVibrationOnceWeak();
    static void PlayVibrationDoubleStrong();
    static void PlayVibrationDoubleWeak();
    static void PlayVibrationTriple();

    // Screen size in pixels and points, cut toward zero; 0 when the host cannot tell.
    static int getWidth();
    static int getHeight();
    static int getPointWidth();
    static int getPointHeight();
    static void forceOrientationPortrait();
    static void forceOrientationLandscape();
    // Whole seconds since the device booted.
    static int64_t systemClockTime();
    static int getAndroidApiLevel();

    // The host's alert (the desktop host logs it).
    static void ShowAlert(const std::string& title, const std::string& message);
    static bool enableReviewWindow() { return false; }
    static void reviewWindow(const std::string&) {}
    static void InitNotification() {}
    static void RegisterNotification() {}
    static void ScheduleNotification(int, const std::string&, const std::string&, int) {}
    static void CancelAllNotifications() {}

private:
    // One pulse: the predefined effect on hosts that have them (unless the one-shot marker is
    // given), else a one-shot of `milliseconds` at the default amplitude.
    static void VibrateAndroid(const std::string& effectName, int64_t milliseconds);
};

}  // namespace popshop
