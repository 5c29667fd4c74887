// Settings: sliders, vibration toggle, how-to-play, and saving on close.
#include "shell/SettingDialog.h"

#include "engine/core/Math.h"
#include "engine/rx/OwnerStreams.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"
#include "shell/VibrationManager.h"

namespace popshop {

// Loads the current volumes and vibration state into the controls, then passes each change on to
// the managers at once, so the player hears a volume while dragging. Saving waits for Close. A
// control whose handle is empty is skipped.
void SettingDialog::Start() {
    if (auto* close = closeButton.get()) DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] { Close(); });

    auto& sound = SoundManager::Instance();
    if (auto* slider = bgmVolumeSlider.get()) {
        slider->SetValue(sound.GetVolume(SoundType::BGM));
        // AddTo ties the subscription to this component, because the lambda holds a bare this.
        OnValueChangedAsObservable(*slider)
            .Subscribe([this](float v) { OnVolume(SoundType::BGM, v, bgmSoundOnIcon); })
            .AddTo(*this);
    }
    if (auto* slider = seVolumeSlider.get()) {
        slider->SetValue(sound.GetVolume(SoundType::SE));
        OnValueChangedAsObservable(*slider).Subscribe([this](float v) { OnVolume(SoundType::SE, v, seSoundOnIcon); }).AddTo(*this);
    }
    if (auto* toggle = vibrationalToggle.get()) {
        // Subscribed before the state is set, the reverse of the sliders, so a change made by
        // SetIsOn can reach OnVibration and update the icon.
        OnValueChangedAsObservable(*toggle).Subscribe([this](bool on) { OnVibration(on); }).AddTo(*this);
        toggle->SetIsOn(VibrationManager::Instance().IsEnable());
    }
    // Clicks within 0.3 seconds of an accepted one are dropped, so a double tap does not load the
    // scene twice.
    if (auto* button = howToPlayButton.get())
        OnClickAsObservable(*button)
            .ThrottleFirst(HowToPlayThrottleSeconds)
            .Subscribe([] { TransitionManager::Instance().LoadSceneAdditive(GameScenes::HowToPlay, SceneType::Default); })
            .AddTo(*this);
}

void SettingDialog::OnVolume(SoundType channel, float value, const engine::Handle<engine::GameObject>& onIcon) {
    auto& sound = SoundManager::Instance();
    const bool zero = engine::Mathf::Approximately(value, 0.f);
    // Equal means the switch disagrees with the slider: enabled at 0, or disabled above 0.
    // Dragging from 0.4 to 0 switches off once, and further zeros do nothing here.
    if (sound.IsEnabled(channel) == zero) {
        sound.EnabledSound(channel, !zero);
        if (auto* icon = onIcon.get()) icon->SetActive(!zero);
    }
    sound.ChangeVolume(channel, value);
}

void SettingDialog::OnVibration(bool on) {
    if (on) VibrationManager::Instance().PlayVibrationOnce();
    if (auto* icon = vibeOnIcon.get()) icon->SetActive(on);
}

void SettingDialog::Close() {
    auto& sound = SoundManager::Instance();
    sound.SaveVolumeBGM();
    sound.SaveVolumeSE();
    // The toggle is read and saved before the scene starts closing.
    if (auto* toggle = vibrationalToggle.get()) VibrationManager::Instance().SaveEnable(toggle->isOn());
    DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::SettingsDialog);
}

}  // namespace popshop
