// Slider change sound.
#include "shell/presentation/SliderEventReceiver.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "shell/presentation/TriggerSounds.h"

namespace popshop {

// The listener reads the file name at each change of the slider, so a name set after Awake is
// still used.
void SliderEventReceiver::Awake() {
    if (auto* slider = GetComponent<engine::ui::Slider>())
        slider->onValueChanged.AddListener([this](float) { trigger::PlaySE(onClickPlaySEFilename); });
}

}  // namespace popshop
