// Toggle-on sound and vibration.
#include "shell/presentation/ToggleEventReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"
#include "shell/presentation/TriggerSounds.h"

namespace popshop {

// Subscribes to the toggle on the same object, or does nothing without one; the sound name and
// vibration type are read at each change, not at Awake.
void ToggleEventReceiver::Awake() {
    auto* toggle = GetComponent<engine::ui::Toggle>();
    if (!toggle) return;
    toggle->onValueChanged.AddListener([this](bool on) {
        if (!on) return;
        trigger::PlaySE(onClickPlaySEFilename);
        trigger::Vibrate(vibrationType);
    });
}

}  // namespace popshop
