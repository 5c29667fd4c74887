// Vibration: the player's setting gates every pattern and survives a restart; the controller's
// own preference is separate.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/platform/HostServices.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/RecordingHostServices.h"
#include "shell/VibrationController.h"
#include "shell/VibrationManager.h"
#include "tests/game/StoreFixture.h"

namespace popshop {
namespace {

using engine::HapticEffect;
using engine::HostCall;

// Joins the store fixture with a host that records haptic calls instead of playing them, so tests
// can compare the exact calls made.
class Vibration : public testing::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // UseHost hands back the host it replaces. It is kept because the host is shared by the
        // whole process and must be put back for other tests.
        previous = engine::UseHost(host);
    }
    // Undoes SetUp in reverse: the host goes back first, then the store is torn down.
    void TearDown() override {
        engine::UseHost(previous);
        StoreFixture::TearDown();
    }
    VibrationManager& MakeManager() { return engine::GameObject::Create("Managers").AddComponent<VibrationManager>(); }
    std::shared_ptr<engine::RecordingHostServices> host = std::make_shared<engine::RecordingHostServices>();
    std::shared_ptr<engine::HostServices> previous;
    engine::TestRuntime rt;
};

TEST_F(Vibration, EachTypePlaysItsPatternWhileTheSettingIsOn) {
    auto& manager = MakeManager();
    EXPECT_TRUE(manager.IsEnable());  // nothing stored: on
    struct Case {
        VibrationType type;
        std::vector<HostCall> want;
    };
    // Each row lists the complete set of calls for a type. DoubleWeak and Triple use a timed pulse
    // where the others use a named effect. None and a number without a pattern make no call at
    // all.
    const Case cases[] = {{VibrationType::None, {}},
                          {VibrationType::Once, {HostCall::Effect(HapticEffect::Click)}},
                          {VibrationType::OnceStrong, {HostCall::Effect(HapticEffect::HeavyClick)}},
                          {VibrationType::OnceWeak, {HostCall::Effect(HapticEffect::Tick)}},
                          {VibrationType::DoubleStrong, {HostCall::Effect(HapticEffect::DoubleClick)}},
                          {VibrationType::DoubleWeak, {HostCall::Pulse(100)}},
                          {VibrationType::Triple, {HostCall::Pulse(200)}},
                          {static_cast<VibrationType>(9), {}}};
    for (const auto& c : cases) {
        // Cleared for every row, so that calls from an earlier type can't count towards this one.
        host->calls.clear();
        manager.PlayVibration(c.type);
        EXPECT_EQ(host->calls, c.want) << static_cast<int>(c.type);
    }
    host->calls.clear();
    // The named shortcuts must reach the host with the same effects as PlayVibration does for the
    // matching types.
    manager.PlayVibrationOnce();
    manager.PlayVibrationOnceWeak();
    manager.PlayVibrationDoubleStrong();
    EXPECT_EQ(host->calls, (std::vector<HostCall>{HostCall::Effect(HapticEffect::Click),
                                                  HostCall::Effect(HapticEffect::Tick),
                                                  HostCall::Effect(HapticEffect::DoubleClick)}));
}

TEST_F(Vibration, SwitchedOffNothingVibratesAndTheChoiceSurvivesARestart) {
    auto& first = MakeManager();
    first.SaveEnable(false);
    // The first manager is removed before the restart, so the one made afterwards can get the
    // choice only from what was saved.
    engine::Object::DestroyImmediate(&first.gameObject());
    Restart();
    auto& restarted = MakeManager();
    EXPECT_FALSE(restarted.IsEnable());
    // Both ways in are tried, the call by type and the shortcuts, since each has to respect the
    // setting.
    restarted.PlayVibration(VibrationType::Once);
    restarted.PlayVibrationOnce();
    restarted.PlayVibrationTriple();
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(Vibration, TheControllerKeepsItsOwnPreference) {
    auto& controller = engine::GameObject::Create("Haptics").AddComponent<VibrationController>();
    // The flag is static and belongs to the controller class, not to the one component made above.
    EXPECT_TRUE(VibrationController::vibrationsEnabled());
    controller.playVibration(HapticTypes::HeavyImpact);
    EXPECT_EQ(host->calls, std::vector<HostCall>{HostCall::Effect(HapticEffect::HeavyClick)});

    VibrationController::toggleVibrations();
    // The default of -1 tells a missing key from a stored 0, so this proves that the toggle wrote
    // the preference.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VibrationsEnabled", -1), 0);
    controller.playVibration(HapticTypes::Success);
    // Still the one call from before the toggle: Success was held back.
    EXPECT_EQ(host->calls.size(), 1u);
    // The controller's toggle leaves the manager's stored setting untouched, so switching one off
    // doesn't switch off the other.
    EXPECT_FALSE(TobrinStorageManager::Exists(TobrinStorageFilename::Settings_Data, "Vibration"));
    VibrationController::toggleVibrations();

    // Without a vibrator and without a stored choice, a new controller starts with support and
    // vibration both off. The key is deleted first because the toggles above have stored a value.
    host->hasVibrator = false;
    engine::PlayerPrefs::DeleteKey("VibrationsEnabled");
    engine::GameObject::Create("Haptics2").AddComponent<VibrationController>();
    EXPECT_FALSE(VibrationController::supportsVibrations());
    EXPECT_FALSE(VibrationController::vibrationsEnabled());
    // These flags are static and outlast the fixture, so they are set back to on for the tests
    // that follow.
    VibrationController::SetSupportsVibrations(true);
    VibrationController::SetVibrationsEnabled(true);
}

}  // namespace
}  // namespace popshop
