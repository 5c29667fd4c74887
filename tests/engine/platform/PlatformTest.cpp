// Platform start-up: the data folder is made, settings are read, and preferences saved on stop
// are there on the next start.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"

namespace {

using platform_test::TempFolder;
using platform_test::WriteText;

// Runs the test without $POPSHOP_SETTINGS and puts back the process-wide state afterwards.
class PlatformStart : public ::testing::Test {
protected:
    // The variable's value is copied into a string before unsetenv, because the pointer from
    // getenv need not stay valid once the environment changes. Use(nullptr) returns the store
    // installed until now, which the destructor needs.
    PlatformStart() {
        if (const char* env = std::getenv("POPSHOP_SETTINGS")) savedEnv_ = env;
        unsetenv("POPSHOP_SETTINGS");
        previousPrefs_ = engine::PlayerPrefs::Use(nullptr);
        std::filesystem::create_directory(temp_ / "resources");
        WriteText(temp_ / "resources/settings.json", R"({"who":"built-in"})");
    }
    ~PlatformStart() override {
        if (savedEnv_) setenv("POPSHOP_SETTINGS", savedEnv_->c_str(), 1);
        engine::PlayerPrefs::Use(previousPrefs_);
        engine::Settings::Use({});
    }
    // Only resources exists beforehand. The data folder is two levels deep, so a start with these
    // options has to create both data and data/popshop.
    engine::PlatformOptions Options() const {
        return {(temp_ / "data/popshop").string(), std::nullopt, temp_ / "resources"};
    }

    TempFolder temp_;
    // Empty optional means the variable was not set at all, which is kept apart from one set to an
    // empty string.
    std::optional<std::string> savedEnv_;
    std::shared_ptr<engine::PreferenceStore> previousPrefs_;
};

TEST_F(PlatformStart, PreferencesSavedOnStopAreReadOnTheNextStart) {
    engine::StartPlatform(Options());
    EXPECT_EQ(engine::DataFolder::Path(), temp_ / "data/popshop");
    EXPECT_TRUE(std::filesystem::is_directory(temp_ / "data/popshop"));
    EXPECT_EQ(engine::Settings::Current().GetString("who", ""), "built-in");
    engine::PlayerPrefs::SetString("Main_Data?tag=GameData", "record");
    // Nothing here calls PlayerPrefs::Save, so the stop itself has to write the file.
    ASSERT_TRUE(engine::StopPlatform());
    EXPECT_TRUE(std::filesystem::exists(temp_ / "data/popshop" / engine::kPreferencesFileName));

    // Drops the store that still holds the value in memory. Without this, the read below could
    // succeed without touching the file.
    engine::PlayerPrefs::Use(nullptr);
    engine::StartPlatform(Options());
    EXPECT_EQ(engine::PlayerPrefs::GetString("Main_Data?tag=GameData"), "record");
}

TEST_F(PlatformStart, ReadsTheSettingsOverrides) {
    WriteText(temp_ / "env.json", R"({"who":"environment"})");
    WriteText(temp_ / "arg.json", R"({"who":"argument"})");
    setenv("POPSHOP_SETTINGS", (temp_ / "env.json").c_str(), 1);
    engine::StartPlatform(Options());
    EXPECT_EQ(engine::Settings::Current().GetString("who", ""), "environment");

    // The variable still names env.json during this second start, so getting "argument" shows that
    // the option wins over the environment.
    engine::PlatformOptions options = Options();
    options.settingsFile = (temp_ / "arg.json").string();
    engine::StartPlatform(options);
    EXPECT_EQ(engine::Settings::Current().GetString("who", ""), "argument");
}

TEST_F(PlatformStart, BadInputStopsTheStartWithAClearMessage) {
    struct Case {
        const char* name;
        engine::PlatformOptions options;
        const char* wantInMessage;
    };
    WriteText(temp_ / "bad.json", "{");
    // A plain file at the path wanted for the data folder, so no directory can be made there.
    WriteText(temp_ / "a-file", "x");
    const Case cases[] = {
        {"missing settings file", {(temp_ / "d").string(), (temp_ / "none.json").string(), temp_ / "resources"},
         "none.json"},
        {"malformed settings file", {(temp_ / "d").string(), (temp_ / "bad.json").string(), temp_ / "resources"},
         "not valid JSON"},
        {"empty data dir", {"", std::nullopt, temp_ / "resources"}, "--data-dir"},
        {"data dir is a file", {(temp_ / "a-file").string(), std::nullopt, temp_ / "resources"}, "a-file"},
    };
    for (const auto& [name, options, want] : cases) {
        try {
            engine::StartPlatform(options);
            // ADD_FAILURE does not end the test, so the remaining cases still run. An exception of
            // another type leaves the loop and fails the test.
            ADD_FAILURE() << name << " started";
        } catch (const engine::PlatformError& e) {
            EXPECT_NE(std::string(e.what()).find(want), std::string::npos) << name << ": " << e.what();
        }
    }
}

}  // namespace
