// The settings dialog: music and effect volumes on two sliders (a volume of 0 also switches the
// channel off), the vibration switch, and the how-to-play button. Volumes and vibration are
// written to Settings_Data when it closes.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "shell/DialogClosing.h"
#include "shell/SoundManager.h"

namespace popshop {

class SettingDialog : public engine::Component {
public:
    static constexpr double HowToPlayThrottleSeconds = 0.3;

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::ui::Slider> bgmVolumeSlider;
    engine::Handle<engine::ui::Slider> seVolumeSlider;
    engine::Handle<engine::ui::Toggle> vibrationalToggle;
    engine::Handle<engine::GameObject> bgmSoundOnIcon, seSoundOnIcon, vibeOnIcon;
    engine::Handle<engine::ui::Button> howToPlayButton;

protected:
    void Start() override;

private:
    void OnVolume(SoundType channel, float value, const engine::Handle<engine::GameObject>& onIcon);
    void OnVibration(bool on);
    void Close();
};

}  // namespace popshop
