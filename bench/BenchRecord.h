// The game's storage for a benchmark that runs game code: a fresh data folder of its own with a
// preference store, empty store and record caches, and the built resources as the resource root;
// all of it is forgotten and the folder removed when the scope ends. Header-only: each benchmark
// is its own program.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/GameDataManager.h"
#include "core/TobrinStorageManager.h"
#include "engine/core/Resources.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlayerPrefs.h"

namespace bench {

class BenchRecord {
public:
    explicit BenchRecord(const std::string& name) : folder_(std::filesystem::temp_directory_path() / name) {
        std::filesystem::create_directories(folder_);
        engine::DataFolder::Use(folder_);
        engine::PlayerPrefs::Use(std::make_shared<engine::PreferenceStore>(folder_ / "preferences.json"));
        popshop::TobrinStorageManager::Reset();
        popshop::GameDataManager::ResetForTesting();
        engine::Resources::SetRoot(POPSHOP_RESOURCE_DIR);
    }
    ~BenchRecord() {
        popshop::TobrinStorageManager::Reset();
        popshop::GameDataManager::ResetForTesting();
        engine::PlayerPrefs::Use(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    BenchRecord(const BenchRecord&) = delete;
    BenchRecord& operator=(const BenchRecord&) = delete;

private:
    std::filesystem::path folder_;
};

}  // namespace bench
