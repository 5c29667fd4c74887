// Sound and vibration when the toggle on its object turns on (turning it off does nothing).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "services/NativeUtils.h"

namespace popshop {

class ToggleEventReceiver : public engine::Component {
public:
    std::string onClickPlaySEFilename;  // empty: the folder itself, which plays nothing
    VibrationType vibrationType = VibrationType::None;

protected:
    void Awake() override;
};

}  // namespace popshop
