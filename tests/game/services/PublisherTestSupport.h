// Test helpers for the publisher layer: a memory preference store (so the encrypted preferences
// start empty), the publisher log switched on, the built resource root, and a fresh key record;
// PublisherRunTest adds a test runtime, a recording bridge and host, a data folder for the
// analytics journal, the texts and the publisher's templates.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/base/Localization.h"
#include "engine/core/TestRuntime.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/RecordingHostServices.h"
#include "services/QuenlorAdManager.h"
#include "services/QuenlorAnalyticsManager.h"
#include "services/QuenlorSDKAdapter.h"
#include "services/bridge/AnalyticsJournal.h"
#include "services/bridge/RecordingAdBridge.h"
#include "services/ui/PopupView.h"
#include "shell/templates/PublisherTemplates.h"

#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/CryptoPrefs.h"
#include "services/DynamicStringsKey.h"
#include "services/LogTool.h"

namespace popshop::testing {

// Much of the publisher layer's state is static, so one test could leak into the next. SetUp
// therefore puts that state to a known start instead of relying on the last test, and TearDown
// clears it again. A derived fixture calls this SetUp first and this TearDown last.
class PublisherTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot_ = engine::Resources::root();
        engine::Resources::SetRoot(POPSHOP_RESOURCE_DIR);
        engine::PlayerPrefs::Use(nullptr);
        // The keys are reloaded after the store is replaced, so that none held from an earlier
        // test's store stays in use with the new, empty one.
        CryptoPrefs::ReloadKeys();
        DynamicStringsKey::instance.reset();
        LogTool::Init(true);
    }
    void TearDown() override {
        LogTool::logFlg = false;
        DynamicStringsKey::instance.reset();
        engine::PlayerPrefs::Use(nullptr);
        engine::Resources::SetRoot(previousRoot_);
    }

private:
    std::filesystem::path previousRoot_;
};

class PublisherRunTest : public PublisherTest {
protected:
    void SetUp() override {
        PublisherTest::SetUp();
        // The random number and the test's name keep apart the folders of tests that run at the
        // same time in several processes.
        folder_ = std::filesystem::temp_directory_path() /
                  ("popshop-publisher-" + std::to_string(std::random_device{}()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
        engine::DataFolder::Use(folder_);
        // Closes a journal that may still be open in an earlier test's folder, so that the next
        // entry goes to the folder just set.
        AnalyticsJournal::Close();
        runtime = std::make_unique<engine::TestRuntime>();
        host = std::make_shared<engine::RecordingHostServices>();
        previousHost_ = engine::UseHost(host);
        // One recorder serves as both the ad and the stats bridge, so CallsOf finds ad calls and
        // analytics events in the same place.
        bridge = std::make_shared<RecordingAdBridge>();
        previousAdBridge_ = UseAdBridge(bridge);
        previousStatsBridge_ = UseStatsBridge(bridge);
        engine::Localization::LoadTablesFromFolder(std::filesystem::path(POPSHOP_RESOURCE_DIR) / "localization");
        engine::Localization::SetCurrentLanguage("English");
        RegisterPublisherTemplates();
        // From here on, state kept in singletons and static members is reset, because a new
        // runtime alone does not clear it.
        QuenlorSDKAdapter::Instance().Reset();
        QuenlorAdManager::bannerShow = false;
        QuenlorAnalyticsManager::push1 = QuenlorAnalyticsManager::push2 = QuenlorAnalyticsManager::push3 = false;
        PopupView::s_callback = nullptr;
        engine::AudioListener::SetPause(false);
    }
    void TearDown() override {
        engine::AudioListener::SetPause(false);
        // The runtime goes first, while the bridges and the host are still installed, so that
        // objects ending with it can still call them.
        runtime.reset();
        QuenlorSDKAdapter::Instance().Reset();
        UseAdBridge(previousAdBridge_);
        UseStatsBridge(previousStatsBridge_);
        engine::UseHost(previousHost_);
        // The journal is closed before its folder is deleted; some platforms refuse to delete an
        // open file.
        AnalyticsJournal::Close();
        std::error_code ignored;
        // With the error code given, a folder that cannot be removed does not throw and so does
        // not fail the test.
        std::filesystem::remove_all(folder_, ignored);
        PublisherTest::TearDown();
    }

    // The lines of the analytics journal, parsed.
    std::vector<nlohmann::json> JournalLines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder_ / AnalyticsJournal::FileName);
        // A journal that does not exist gives an empty list, while a line that is not valid JSON
        // makes parse throw, which fails the test.
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // The whole journal as text.
    std::string JournalText() const {
        std::ifstream in(folder_ / AnalyticsJournal::FileName);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The runtime's frames until `seconds` have passed, at 1/10 s.
    void Run(float seconds) { runtime->StepSeconds(seconds, 0.1f); }

    std::unique_ptr<engine::TestRuntime> runtime;
    std::shared_ptr<engine::RecordingHostServices> host;
    std::shared_ptr<RecordingAdBridge> bridge;
    std::filesystem::path folder_;

private:
    // What was installed before is kept and handed back in TearDown, so a fixture leaves the
    // process-wide bridges and host as it found them.
    std::shared_ptr<engine::HostServices> previousHost_;
    std::shared_ptr<AdBridge> previousAdBridge_;
    std::shared_ptr<StatsBridge> previousStatsBridge_;
};

}  // namespace popshop::testing
