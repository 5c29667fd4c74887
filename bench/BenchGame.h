// The game registered as it launches, for benchmarks that measure a game scene's frame: a fresh
// data folder and preferences, an empty record, the built resources, seeded draws, the test clock
// and the recording backend at 540 x 960. Everything is undone when it goes out of scope.
#pragma once

#include <filesystem>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/GameRegistration.h"
#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "core/TobrinStorageManager.h"
#include "engine/base/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/TestRuntime.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"

namespace popshop::bench {

inline constexpr float kFrame = 1.f / 60.f;

// Prepares the folder, record and resources before the engine's systems are made.
class BenchFolder {
public:
    explicit BenchFolder(const std::string& name) : folder_(std::filesystem::temp_directory_path() / name) {
        std::filesystem::create_directories(folder_);
        engine::DataFolder::Use(folder_);
        engine::PlayerPrefs::Use(std::make_shared<engine::PreferenceStore>(folder_ / "preferences.json"));
        TobrinStorageManager::Reset();
        GameDataManager::ResetForTesting();
        engine::Resources::SetRoot(POPSHOP_RESOURCE_DIR);
        engine::Random::InitState(5);
    }
    ~BenchFolder() {
        engine::Screen::Reset();
        engine::StartupHooks::Clear();
        LocalCacheManager::Clear();
        TobrinStorageManager::Reset();
        engine::PlayerPrefs::Use(nullptr);
        std::filesystem::remove_all(folder_);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

private:
    std::filesystem::path folder_;
};

class BenchGame {
public:
    // `utcNow`, when given, is the clock's time before the game starts (engine::DateTime ticks).
    explicit BenchGame(const std::string& folderName, std::optional<std::int64_t> utcNow = std::nullopt)
        : folder_(folderName) {
        if (utcNow) runtime.clock().SetUtcNow(*utcNow);
        engine::StartupHooks::Clear();
        RegisterGame();
        engine::StartupHooks::RunAll();
    }

private:
    BenchFolder folder_;  // made first, undone last

public:
    engine::TestRuntime runtime;

private:
    engine::render::NullRenderBackend backend_{540, 960};
    engine::RenderSystem renderer_{backend_};
    engine::ui::UiSystem ui_;
};

}  // namespace popshop::bench
