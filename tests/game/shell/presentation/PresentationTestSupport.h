// Shared set-up for the presentation components' tests: a test runtime over a fresh store, a
// sound manager whose clips last long enough that every request shows as a playing copy, a
// vibration manager over a recording host, and objects built with their wake held back as a
// scene builder holds it (so components see what the builder set before they wake).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TestRuntime.h"
#include "engine/platform/HostServices.h"
#include "engine/platform/RecordingHostServices.h"
#include "shell/SoundManager.h"
#include "shell/VibrationManager.h"
#include "tests/game/StoreFixture.h"

namespace popshop::testing {

constexpr float kFrame = 1.f / 60.f;

// Runs `build` with the lifecycle held, then wakes what it made.
inline void Built(const std::function<void()>& build) {
    engine::Runtime::Current().SuspendWake();
    build();
    engine::Runtime::Current().ResumeWake();
}

class PresentationFixture : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        previousHost_ = engine::UseHost(host);
        SoundManager::UseClipLoader([this](std::string_view path) -> engine::AudioClipPtr {
            requested.push_back(std::string(path));
            if (path.find("missing") != std::string_view::npos || path.back() == '/') return nullptr;
            return std::make_shared<engine::AudioClip>(engine::AudioClip::NameFromPath(path), 100, 1,
                                                       std::vector<std::int16_t>(1000));  // 10 s
        });
    }
    void TearDown() override {
        SoundManager::UseClipLoader({});
        engine::UseHost(previousHost_);
        StoreFixture::TearDown();
    }

    // The sound and vibration managers, on one object.
    void MakeManagers() {
        auto& managers = engine::GameObject::Create("Managers");
        sound = &managers.AddComponent<SoundManager>();
        managers.AddComponent<VibrationManager>();
    }
    int EffectsPlaying() const { return static_cast<int>(sound->SESources().size()); }
    int VoicesPlaying() const { return static_cast<int>(sound->VoiceSources().size()); }
    int Vibrations() const { return static_cast<int>(host->calls.size()); }

    engine::TestRuntime rt;
    std::shared_ptr<engine::RecordingHostServices> host = std::make_shared<engine::RecordingHostServices>();
    SoundManager* sound = nullptr;
    std::vector<std::string> requested;  // clip paths looked up, first time each

private:
    std::shared_ptr<engine::HostServices> previousHost_;
};

}  // namespace popshop::testing
