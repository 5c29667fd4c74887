// Sound and vibration on each click of the button on its object: a random effect, a random
// voice, a fixed effect (each when configured, all on one click), then the vibration pattern.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "services/NativeUtils.h"

namespace popshop {

class ButtonEventReceiver : public engine::Component {
public:
    // The tap sound of the shell's buttons.
    static inline const std::string ButtonTap = "se_ButtonTap";

    std::string onClickPlaySEFilename;
    std::vector<std::string> randomPlaySEFilenames;
    std::vector<std::string> randomPlayVoiceFilenames;
    VibrationType vibrationType = VibrationType::None;

    void OnClick() const;

protected:
    void Awake() override;
};

}  // namespace popshop
