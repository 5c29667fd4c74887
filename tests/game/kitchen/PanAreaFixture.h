// Test fixture for the pan mini-game: a test runtime with the Cooking scene's pan area loaded
// (the real kernel, effect and topping templates over the shipped art), a vibration manager on a
// recording host, and helpers that deal a play and move kernels to a condition in one frame.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TestRuntime.h"
#include "engine/platform/HostServices.h"
#include "engine/platform/RecordingHostServices.h"
#include "kitchen/scenes/CookingScene.h"
#include "kitchen/templates/KitchenTemplates.h"
#include "shell/VibrationManager.h"
#include "tests/game/StoreFixture.h"

namespace popshop::testing {

class PanAreaFixture : public StoreFixture {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        StoreFixture::SetUp();
        previousRoot_ = engine::Resources::root();
        engine::Resources::SetRoot(POPSHOP_RESOURCE_DIR);
        previousHost_ = engine::UseHost(host);
        engine::Random::InitState(1234);
        RegisterKitchenTemplates();
        auto& managers = engine::GameObject::Create("DontDestroyObject");
        engine::Object::DontDestroyOnLoad(managers);
        managers.AddComponent<VibrationManager>();
        engine::SceneManager::RegisterScene("Test/PanArea", [this](engine::Scene& scene) { area = BuildPanArea(scene); });
        engine::SceneManager::LoadScene("Test/PanArea");
        rt.StepFrame(kFrame);
        host->calls.clear();
    }
    void TearDown() override {
        engine::SceneManager::UnregisterScene("Test/PanArea");
        engine::UseHost(previousHost_);
        engine::Resources::SetRoot(previousRoot_);
        StoreFixture::TearDown();
    }

    CornManager& corns() { return *area.cornManager; }
    ThermalControl& thermal() { return *area.thermalControl; }

    // Grow speed that takes a kernel from nothing halfway into its burn allowance in one frame.
    static float PopInOneFrame(const Corn& corn) {
        return 0.5f * (corn.cornPopTime() + corn.cornBurntTime()) / kFrame;
    }
    // In one frame: the first `burnt` kernels burn (they reach their pop time while hot), the
    // rest pop. The manager's own speed hand-over stays out of it (its speed is 0 after a deal).
    void CookOneFrame(int burnt) {
        int i = 0;
        for (Corn* corn : corns().Corns()) {
            corn->ChangeHotStatus(i++ < burnt);
            corn->ChangeGrowSpeed(PopInOneFrame(*corn));
        }
        rt.StepFrame(kFrame);
    }
    int CountObjects(const std::string& name) const {
        int n = 0;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            n += root->name() == name;
        return n;
    }
    int Vibrations(engine::HapticEffect effect) const {
        int n = 0;
        for (const auto& call : host->calls) n += call == engine::HostCall::Effect(effect);
        return n;
    }

    engine::TestRuntime rt;
    PanArea area;
    std::shared_ptr<engine::RecordingHostServices> host = std::make_shared<engine::RecordingHostServices>();

private:
    std::filesystem::path previousRoot_;
    std::shared_ptr<engine::HostServices> previousHost_;
};

}  // namespace popshop::testing
