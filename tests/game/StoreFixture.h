// Test fixture: a fresh temporary data folder with its own preference store, and an empty store
// cache, for tests of anything that saves.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/GameDataManager.h"
#include "core/TobrinStorageManager.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlayerPrefs.h"

namespace popshop::testing {

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("popshop-store-" + std::to_string(std::random_device{}()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        engine::DataFolder::Use(folder_);
        OpenPreferences();
        TobrinStorageManager::Reset();
    }
    void TearDown() override {
        engine::SetFileFaultForTesting(std::nullopt);
        TobrinStorageManager::Reset();
        engine::PlayerPrefs::Use(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Reopens the preference file as a new run would.
    void OpenPreferences() {
        engine::PlayerPrefs::Use(std::make_shared<engine::PreferenceStore>(folder_ / "preferences.json"));
    }
    // A new run: the caches are empty, the files stay.
    void Restart() {
        TobrinStorageManager::Reset();
        OpenPreferences();
    }

    std::filesystem::path File(const std::string& name) const { return folder_ / name; }
    std::string Read(const std::string& name) const { return engine::ReadWholeFile(File(name)).bytes; }
    void Write(const std::string& name, const std::string& bytes) const {
        ASSERT_TRUE(engine::WriteFileAtomically(File(name), bytes).ok());
    }

    std::filesystem::path folder_;
};

// The store fixture for tests of the progress record: the cached record is forgotten before and
// after each test, so every test loads (or creates) its own.
class RecordFixture : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        GameDataManager::ResetForTesting();
    }
    void TearDown() override {
        GameDataManager::ResetForTesting();
        StoreFixture::TearDown();
    }
};

}  // namespace popshop::testing
