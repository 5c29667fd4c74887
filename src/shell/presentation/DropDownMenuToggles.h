// The drop-down menu's sound and vibration icons: the icons keep the sprites the scene gave
// them and the operations do nothing (sound and vibration are switched in the settings dialog).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace popshop {

class DropDownMenuToggles : public engine::Component {
public:
    engine::Handle<engine::ui::Image> soundIcon, vibrationIcon;
    engine::SpritePtr soundOnSprite, soundOffSprite, vibrationOnSprite, vibrationOffSprite;

    void ToggleSounds() {}
    void ToggleVibrations() {}
    void UpdateIconState() {}
};

}  // namespace popshop
