// The player's switch for haptic feedback: plays the six fixed patterns through the host only
// while the "Vibration" setting of Settings_Data is on (read once, when the manager is made).
#pragma once
#include "core/SingletonBehaviour.h"
#include "services/NativeUtils.h"

namespace popshop {

class VibrationManager : public SingletonBehaviour<VibrationManager> {
public:
    bool IsEnable() const { return isEnable_; }
    // Stores the setting under "Vibration", then takes it.
    void SaveEnable(bool enable);

    void PlayVibrationOnce();
    void PlayVibrationOnceStrong();
    void PlayVibrationOnceWeak();
    void PlayVibrationDoubleStrong();
    void PlayVibrationDoubleWeak();
    void PlayVibrationTriple();
    void PlayVibration(VibrationType type);

protected:
    void Awake() override;

private:
    bool isEnable_ = true;
};

}  // namespace popshop
