// Header buttons and the mission badge.
#include "shell/HeaderManager.h"

#include "engine/base/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/rx/OwnerStreams.h"
#include "shell/ShellHooks.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"

namespace popshop {

// Wires the header buttons to their screens and keeps the mission badge up to date. Clicks on
// settings, information and customisation pass through IsBuilt before TransitionManager loads
// anything, while missions open through a hook. The badge has two sources: the missionAchieved
// stream normally, and the dialog's own callbacks while it is open, with isOpenMission_ switching
// between them.
void HeaderManager::Start() {
    isOpenMission_ = false;
    toldMissing_.clear();
    auto additive = [this](const engine::Handle<engine::ui::Button>& handle, GameScenes scene) {
        if (auto* button = handle.get())
            OnClickAsObservable(*button)
                .ThrottleFirst(ButtonThrottleSeconds)
                .Subscribe([this, scene] {
                    if (IsBuilt(scene)) TransitionManager::Instance().LoadSceneAdditive(scene, SceneType::Default);
                })
                .AddTo(*this);
    };
    additive(settingButton, GameScenes::SettingsDialog);
    additive(informationButton, GameScenes::Information);
    if (auto* button = missionButton.get())
        OnClickAsObservable(*button).ThrottleFirst(ButtonThrottleSeconds).Subscribe([this] { OpenMission(); }).AddTo(*this);
    if (auto* button = customizeButton.get())
        OnClickAsObservable(*button)
            .Subscribe([this] {
                if (IsBuilt(GameScenes::Customize)) TransitionManager::Instance().LoadScene(GameScenes::Customize);
            })
            .AddTo(*this);

    if (const auto& achieved = ShellHooks::Get().missionAchieved)
        achieved().Subscribe([this](bool shown) {
            // Values that arrive while the dialog is open are dropped, not queued; the check on
            // closing brings the badge up to date.
            if (!isOpenMission_) ShowBadge(shown);
        }).AddTo(*this);
}

bool HeaderManager::IsBuilt(GameScenes scene) {
    if (engine::SceneManager::IsSceneRegistered(ToString(scene))) return true;
    // insert reports true only when the scene was not yet in the set, which limits the warning to
    // one per screen.
    if (toldMissing_.insert(scene).second)
        engine::Log::Warning("header: the " + ToString(scene) + " screen is not in the game yet");
    return false;
}

void HeaderManager::OpenMission() {
    const auto& show = ShellHooks::Get().showMissionDialog;
    // Both conditions are tested before the flag is set; otherwise a dialog that never opens would
    // leave the badge stream ignored.
    if (!show || !IsBuilt(GameScenes::Mission)) return;
    // Set before show, so that a close callback run from inside it is not overwritten afterwards.
    isOpenMission_ = true;
    engine::Handle<HeaderManager> self(*this);
    show(
        [self] {
            HeaderManager* header = self.get();
            if (!header) return;
            header->isOpenMission_ = false;
            // The result is computed afresh after the flag is cleared, making up for stream values
            // skipped in the meantime.
            if (const auto& check = ShellHooks::Get().checkMissionProgress) header->ShowBadge(check());
        },
        [self](bool achieved) {
            if (auto* header = self.get()) header->ShowBadge(achieved);
        });
}

void HeaderManager::ShowBadge(bool shown) {
    if (auto* badge = missionIndicator.get()) badge->SetActive(shown);
}

}  // namespace popshop
