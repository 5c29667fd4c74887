// Settings: typed lookups with defaults, which file wins, clear errors that never quote values.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/Settings.h"

namespace {

using engine::Settings;
using engine::SettingsError;
using platform_test::TempFolder;
using platform_test::WriteText;

// The tests search logs and messages for part of the saveKey value, so that text must not appear
// in any key. "big" is one more than an unsigned 32-bit integer can hold, and "ntp" gives the
// dotted keys something to descend into.
const char* kSample = R"({
  "saveKey": "s3cr3t-key",
  "frames": 60,
  "big": 4294967296,
  "ratio": 0.8,
  "logging": false,
  "ntp": { "primaryHost": "ntp.example", "port": 123 }
})";

TEST(Settings, TypedGettersReturnTheValueOrTheDefault) {
    Settings settings = Settings::FromJsonText(kSample, "sample");
    EXPECT_EQ(settings.GetString("saveKey", "d"), "s3cr3t-key");
    EXPECT_EQ(settings.GetInt("frames", 1), 60);
    EXPECT_EQ(settings.GetFloat("ratio", 1.f), 0.8f);
    EXPECT_EQ(settings.GetFloat("frames", 1.f), 60.f) << "a whole number is also a number";
    EXPECT_EQ(settings.GetBool("logging", true), false);
    // A dot in the key steps into a nested object, here from "ntp" to "primaryHost".
    EXPECT_EQ(settings.GetString("ntp.primaryHost", "d"), "ntp.example");
    EXPECT_EQ(settings.GetInt("ntp.port", 0), 123);
    EXPECT_TRUE(settings.Has("ntp"));

    struct Missing {
        const char* key;
    };
    // Beyond plain absent names, this covers a path that tries to go on below a string, one whose
    // last part is empty, and the empty key. All of them count as missing.
    for (auto [key] : {Missing{"absent"}, {"ntp.absent"}, {"saveKey.deeper"}, {"ntp."}, {""}}) {
        EXPECT_FALSE(settings.Has(key)) << key;
        EXPECT_EQ(settings.GetString(key, "d"), "d") << key;
    }
}

TEST(Settings, AValueOfTheWrongTypeGivesTheDefaultAndNamesOnlyTheKey) {
    Settings settings = Settings::FromJsonText(kSample, "sample");
    engine::LogCapture log;
    EXPECT_EQ(settings.GetInt("saveKey", 7), 7);
    // 0.8 is not cut down to 0: a number with a fraction is the wrong type for GetInt.
    EXPECT_EQ(settings.GetInt("ratio", 7), 7);
    EXPECT_EQ(settings.GetInt("big", 7), 7) << "too big for an int";
    // 60 is not taken as true; only JSON true and false are bools.
    EXPECT_EQ(settings.GetBool("frames", true), true);
    EXPECT_EQ(settings.GetString("ntp", "d"), "d");
    EXPECT_EQ(settings.GetFloat("logging", 2.f), 2.f);
    // One entry for each of the six mismatched lookups above.
    EXPECT_EQ(log.Entries().size(), 6u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"saveKey\""));
    EXPECT_FALSE(log.Contains("s3cr3t")) << "values are never logged";
}

TEST(Settings, MalformedTextIsAClearErrorWithoutItsContent) {
    struct Case {
        const char* text;
        const char* wantInMessage;
    };
    // In the second text the comma is character 8 and the brace after it is character 9, where a
    // key was expected. The last two texts are valid JSON, so they are refused for their type and
    // not for their syntax.
    for (auto [text, want] : {Case{"{\n  \"saveKey\": \"s3cr3t\n}", "line 2"},
                              {"{\"a\": 1,}", "line 1, column 9"},
                              {"", "not valid JSON"},
                              {"[\"s3cr3t\"]", "not a JSON object"},
                              {"\"s3cr3t\"", "not a JSON object"}}) {
        try {
            Settings::FromJsonText(text, "my.json");
            ADD_FAILURE() << "accepted " << text;
        } catch (const SettingsError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("my.json"), std::string::npos) << message;
            EXPECT_NE(message.find(want), std::string::npos) << message;
            EXPECT_EQ(message.find("s3cr3t"), std::string::npos) << message;
        }
    }
}

class SettingsFiles : public ::testing::Test {
protected:
    SettingsFiles() {
        std::filesystem::create_directory(temp_ / "resources");
        WriteText(temp_ / "resources/settings.json",
                  R"({"who":"built-in","builtInOnly":1,"ntp":{"primaryHost":"a","port":123}})");
        // Overrides only part of the nested "ntp" object: it has no port, so a lookup of ntp.port
        // shows whether objects are merged or replaced whole.
        WriteText(temp_ / "env.json", R"({"who":"environment","envOnly":2,"ntp":{"primaryHost":"b"}})");
        WriteText(temp_ / "arg.json", R"({"who":"argument"})");
    }
    // A false flag gives nullopt, meaning that no such file was named, which differs from naming
    // one that is missing.
    engine::SettingsSources Sources(bool env, bool arg) const {
        return {temp_ / "resources", env ? std::optional<std::string>((temp_ / "env.json").string()) : std::nullopt,
                arg ? std::optional<std::string>((temp_ / "arg.json").string()) : std::nullopt};
    }
    TempFolder temp_;
};

TEST_F(SettingsFiles, TheArgumentBeatsTheEnvironmentWhichBeatsTheBuiltInFile) {
    struct Case {
        bool env, arg;
        const char* who;
    };
    for (auto [env, arg, who] :
         {Case{false, false, "built-in"}, {true, false, "environment"}, {false, true, "argument"}, {true, true, "argument"}}) {
        Settings settings = engine::LoadSettings(Sources(env, arg));
        EXPECT_EQ(settings.GetString("who", ""), who) << env << arg;
        EXPECT_EQ(settings.GetInt("builtInOnly", 0), 1) << "keys not overridden stay";
        // Depends on env alone. With both flags set, the argument file wins "who" but has no
        // envOnly, so the 2 from the environment file stays: the files are layered, not chosen
        // between.
        EXPECT_EQ(settings.GetInt("envOnly", 0), env ? 2 : 0);
        EXPECT_EQ(settings.GetString("ntp.primaryHost", ""), env ? "b" : "a");
        EXPECT_EQ(settings.GetInt("ntp.port", 0), 123) << "nested objects merge key by key";
    }
}

TEST_F(SettingsFiles, ANamedFileMustExistAndBeValid) {
    std::filesystem::remove(temp_ / "arg.json");
    EXPECT_THROW(engine::LoadSettings(Sources(false, true)), SettingsError);
    WriteText(temp_ / "env.json", "{oops");
    EXPECT_THROW(engine::LoadSettings(Sources(true, false)), SettingsError);
    // An empty path still counts as a named file, so it is an error and not the same as nullopt.
    EXPECT_THROW(engine::LoadSettings({temp_ / "resources", std::nullopt, ""}), SettingsError);
}

TEST_F(SettingsFiles, AMissingBuiltInFileGivesDefaultsWithAWarning) {
    // Unlike a file named by the caller, the built-in one may be absent: loading goes on with no
    // keys, and every getter then returns its default.
    std::filesystem::remove(temp_ / "resources/settings.json");
    engine::LogCapture log;
    Settings settings = engine::LoadSettings(Sources(false, false));
    EXPECT_FALSE(settings.Has("who"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "settings.json"));
}

TEST(Settings, TheShippedFileIsAJsonObject) {
    // POPSHOP_SOURCE_DIR is a macro that the build has to define as the path under which
    // assets/settings.json lies.
    EXPECT_NO_THROW(Settings::FromFile(std::filesystem::path(POPSHOP_SOURCE_DIR) / "assets/settings.json"));
}

}  // namespace
