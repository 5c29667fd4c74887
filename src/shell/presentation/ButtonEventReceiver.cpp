// Click sounds and vibration.
#include "shell/presentation/ButtonEventReceiver.h"

#include "core/ArrayExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "shell/presentation/TriggerSounds.h"

namespace popshop {

// Hooks OnClick to the button on the same object when it wakes; OnClick then plays whatever sounds
// are configured and vibrates. Without a button nothing is hooked, but OnClick can still be called
// directly.
void ButtonEventReceiver::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.AddListener([this] { OnClick(); });
}

void ButtonEventReceiver::OnClick() const {
    // An empty list is skipped, so RandomChoose has at least one name to pick from.
    if (!randomPlaySEFilenames.empty()) trigger::PlaySE(ArrayExtensions::RandomChoose(randomPlaySEFilenames));
    if (!randomPlayVoiceFilenames.empty()) trigger::PlayVoice(ArrayExtensions::RandomChoose(randomPlayVoiceFilenames));
    if (!onClickPlaySEFilename.empty()) trigger::PlaySE(onClickPlaySEFilename);
    trigger::Vibrate(vibrationType);
}

}  // namespace popshop
