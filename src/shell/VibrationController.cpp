// Haptic kinds mapped onto the host's short effects, behind the "VibrationsEnabled" preference.
#include "shell/VibrationController.h"

#include "engine/platform/HostServices.h"
#include "engine/platform/PlayerPrefs.h"

namespace popshop {

// Plays one of four host effects for a haptic kind, if the device supports it and the switch is
// on. Awake fills the static state that playVibration checks, so a toggle holds for all instances.
// Without a stored preference, the switch starts on exactly when the host has a vibrator.
void VibrationController::Awake() {
    instance_ = this;
    supportsVibrations_ = engine::Host().HasVibrator();
    vibrationsEnabled_ = engine::PlayerPrefs::GetInt(PreferenceKey, supportsVibrations_ ? 1 : 0) == 1;
}

void VibrationController::OnDestroy() {
    // A newer instance may have taken over in its Awake; destroying the older one must then leave
    // the pointer alone.
    if (instance_ == this) instance_ = nullptr;
}

void VibrationController::toggleVibrations() {
    vibrationsEnabled_ = !vibrationsEnabled_;
    engine::PlayerPrefs::SetInt(PreferenceKey, vibrationsEnabled_ ? 1 : 0);
}

void VibrationController::playVibration(HapticTypes kind) {
    // Both flags count: a stored 1 plays nothing on a device without a vibrator.
    if (!supportsVibrations_ || !vibrationsEnabled_) return;
    auto& host = engine::Host();
    switch (kind) {
        case HapticTypes::Selection:
        case HapticTypes::LightImpact: host.PlayHapticEffect(engine::HapticEffect::Tick); break;
        case HapticTypes::Success:
        case HapticTypes::MediumImpact: host.PlayHapticEffect(engine::HapticEffect::Click); break;
        case HapticTypes::Warning:
        case HapticTypes::Failure: host.PlayHapticEffect(engine::HapticEffect::DoubleClick); break;
        case HapticTypes::HeavyImpact: host.PlayHapticEffect(engine::HapticEffect::HeavyClick); break;
        case HapticTypes::None: break;
    }
}

}  // namespace popshop
