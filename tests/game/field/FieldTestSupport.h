// The game as the field's and the tanks' tests play it: the real scenes and templates over the
// built resources, the start-up hook's persistent managers, a test runtime whose wall clock the
// game reads (in UTC, so local time is UTC), worksheet rows a test can replace, and a rewarded
// video whose outcome the test decides.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "core/SpreadsheetDataManager.h"
#include "core/TobrinStorageManager.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/TestRuntime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "field/FieldUpgradeData.h"
#include "shell/TransitionManager.h"
#include "shell/TutorialManager.h"
#include "app/GameRegistration.h"
#include "shop/GetRewardDialog.h"
#include "tests/game/StoreFixture.h"
#include "tests/game/TestZone.h"

namespace popshop::testing {

// A rewarded video that waits for the test to end it.
struct VideoStandIn {
    std::vector<std::string> placements;
    std::function<void()> success, failure;
    void Succeed() { std::exchange(success, {})(); failure = {}; }
    void Fail() { std::exchange(failure, {})(); success = {}; }
    bool Playing() const { return static_cast<bool>(success); }
};

class GameFixture : public RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        previousRoot_ = engine::Resources::root();
        engine::Resources::SetRoot(POPSHOP_RESOURCE_DIR);
        LocalCacheManager::Clear();
        engine::Random::InitState(1234);
        previousPlayer_ = GetRewardDialog::videoPlayer;
        GetRewardDialog::videoPlayer = [this](const std::string& placement, std::function<void()> ok,
                                              std::function<void()> failed) {
            video.placements.push_back(placement);
            video.success = std::move(ok);
            video.failure = std::move(failed);
        };
        engine::StartupHooks::Clear();
        RegisterGame();
        engine::StartupHooks::RunAll();
    }
    void TearDown() override {
        GetRewardDialog::videoPlayer = previousPlayer_;
        engine::StartupHooks::Clear();
        LocalCacheManager::Clear();
        engine::Resources::SetRoot(previousRoot_);
        RecordFixture::TearDown();
    }

    GameData& Data() { return GameDataManager::GameData(); }
    // The record as the store file holds it now, read as a new run would.
    GameData Reloaded() {
        TobrinStorageManager::Reset();
        auto text = TobrinStorageManager::Load<std::string>(TobrinStorageFilename::Main_Data, Const::GameDataTag);
        return GameDataManager::StringToGameData(text);
    }
    // The screen alone, its start run.
    void Open(GameScenes screen) {
        engine::SceneManager::LoadScene(ToString(screen));
        rt.StepFrames(2);
    }
    void Press(const std::string& name) {
        auto* object = engine::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        auto* button = object->GetComponent<engine::ui::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->Press();
    }
    // The kitchen as a player past its first play opens it: no new game's set-up and level-1
    // dialog (its coin offer still opens at once when nothing at all is owned).
    void PastKitchenFirstPlay() { Data().FinishedFlags = Data().FinishedFlags | TutorialFlag::FirstPlay; }
    // The kitchen come back to during its tutorial (a tutorial conversation shown, the first play
    // not yet done): no new game's set-up and no level-up offered; its conversation tapped through.
    void OpenKitchenDuringTutorial() {
        rt.StepFrames(1);  // the tutorial manager has started
        TutorialManager::Instance().ShowTutorialConversation(1);
        rt.StepFrames(2);
        FinishConversation();
        Open(GameScenes::Main);
        FinishConversation();
    }
    // Taps the open conversation through to its end.
    void FinishConversation() {
        for (int tap = 0; tap < 30 && Loaded(GameScenes::Conversation); ++tap) {
            input.Press({270, 480});
            rt.StepFrame(0.06f);
            input.Release({270, 480});
            rt.StepFrame(0.06f);
            if (tap % 4 == 3) rt.StepSeconds(0.3f);
        }
        rt.StepSeconds(0.4f);
    }
    bool Loaded(GameScenes scene) { return engine::SceneManager::GetSceneByName(ToString(scene)) != nullptr; }
    int SceneCount() { return engine::SceneManager::sceneCount(); }
    // Worksheet rows of the test's own, in place of the shipped ones.
    void UseFieldRows(std::vector<FieldUpgradeData> rows) {
        FieldUpgradeRows::Rows shared;
        for (auto& row : rows) shared.push_back(std::make_shared<FieldUpgradeData>(row));
        SpreadsheetDataManager::Instance().CacheRows(Const::FieldUpgradeDataSheet, shared);
    }
    engine::DateTime UtcNow() { return engine::DateTime(rt.clock().UtcNowTicks(), engine::DateTimeKind::Utc); }
    void SetUtcNow(engine::DateTime utc) { rt.clock().SetUtcNow(utc.Ticks()); }

    ScopedTimeZone zone_{"UTC"};
    engine::TestRuntime rt;
    engine::ScriptedInput input;
    engine::InputSystem inputSystem{input};
    engine::ui::UiSystem ui;
    VideoStandIn video;

private:
    std::filesystem::path previousRoot_;
    GetRewardDialog::VideoPlayer previousPlayer_;
};

}  // namespace popshop::testing
