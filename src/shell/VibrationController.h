// A haptics wrapper with a preference of its own ("VibrationsEnabled", 1 on / 0 off), separate
// from the game's "Vibration" setting. Its state is shared by every instance.
#pragma once
#include "engine/core/Component.h"

namespace popshop {

enum class HapticTypes { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

class VibrationController : public engine::Component {
public:
    static inline const char* PreferenceKey = "VibrationsEnabled";

    static VibrationController* instance() { return instance_; }
    static bool vibrationsEnabled() { return vibrationsEnabled_; }
    static void SetVibrationsEnabled(bool enabled) { vibrationsEnabled_ = enabled; }
    static bool supportsVibrations() { return supportsVibrations_; }
    static void SetSupportsVibrations(bool supports) { supportsVibrations_ = supports; }

    // Flips the switch and stores it.
    static void toggleVibrations();
    void playVibration(HapticTypes kind);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline VibrationController* instance_ = nullptr;
    static inline bool vibrationsEnabled_ = true;
    static inline bool supportsVibrations_ = true;
};

}  // namespace popshop
