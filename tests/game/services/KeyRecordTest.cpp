// The publisher log's lines, the SDK key record read from its string-wrapped resource, the
// placement ids formed from its application code, and the editor-side writer's round trip.
#include <gtest/gtest.h>

#include "PublisherTestSupport.h"
#include "engine/platform/PlatformTestSupport.h"
#include "services/ConstStringKey.h"
#include "services/StringKeyManger.h"

namespace popshop {
namespace {

// These tests need only the log, the preferences and the resource root, so they use the base
// without a runtime, host or bridge.
class KeyRecord : public testing::PublisherTest {};

TEST_F(KeyRecord, LogLinesNameTheFileAndTheBareMember) {
    // The folders are cut from the path, and the return type, qualifiers and parameters from the
    // signature, which leaves the file name and the bare member name joined by an underscore.
    EXPECT_EQ(LogTool::Line("hello", "/src/services/QuenlorAdManager.cpp", "void popshop::QuenlorAdManager::Init()"),
              "[QuenlorAdManager.cpp_Init]:hello");
    // The parameter list here holds brackets of its own, in std::function<void()>; the name must
    // be taken before the outer list and not before the last opening bracket.
    EXPECT_EQ(LogTool::BareMemberName("static void popshop::PopupView::Show(std::function<void()>, bool)"), "Show");
    // A line logged inside a lambda is credited to the member around it, and below, template
    // arguments are dropped from the name.
    EXPECT_EQ(LogTool::BareMemberName("popshop::QuenlorAdManager::Init()::<lambda(bool)>"), "Init");
    EXPECT_EQ(LogTool::BareMemberName("void Run<int>(int)"), "Run");

    engine::LogCapture log;
    // No file or member is passed, so the log takes them from the place of the call. TestBody is
    // the method GoogleTest generates for the body of a TEST_F.
    LogTool::DebugLog("plain");
    LogTool::DebugLog("warm", LogTool::Color::red);
    LogTool::Error("broken");
    // With an empty file name the tag has nothing before its underscore and the text gets the
    // "Error!!! " prefix, which the error above, with a known file, does not have.
    LogTool::Error("no file", "", "Caller");
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].message, "[KeyRecordTest.cpp_TestBody]:plain");
    EXPECT_EQ(entries[1].message, "<color=#ff0000>[KeyRecordTest.cpp_TestBody]:warm</color>");
    EXPECT_EQ(entries[2].level, engine::LogLevel::Error);
    EXPECT_EQ(entries[2].message, "[KeyRecordTest.cpp_TestBody]:broken");
    EXPECT_EQ(entries[3].message, "Error!!! [_Caller]:no file");
    // This entry is the bare placeholder, so text formatted with it gets no colour tag.
    EXPECT_EQ(LogTool::m_colorS[8], "{0}");

    // The switch covers errors as well as plain lines. It is static, and SetUp turns it on again
    // for the next test.
    LogTool::logFlg = false;
    log.Clear();
    LogTool::DebugLog("silent");
    LogTool::Error("silent");
    EXPECT_TRUE(log.Entries().empty()) << "nothing is written until the log is switched on";
}

TEST_F(KeyRecord, LoadsTheShippedRecordAndFormsThePlacementIds) {
    const DynamicStringsKey* record = DynamicStringsKey::Instance();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->QuenlorAppName, "PS");
    EXPECT_FALSE(record->QUENLOR_SDK_APPID.empty());
    // Each id is the application name from the record followed by a two-letter suffix: "PS" + "BN"
    // gives "PSBN".
    EXPECT_EQ(ConstStringKey::QUENLOR_SDK_BANNERID(), "PSBN");
    EXPECT_EQ(ConstStringKey::QUENLOR_SDK_INTERID(), "PSIV");
    EXPECT_EQ(ConstStringKey::QUENLOR_SDK_REWARDID(), "PSRV");
    EXPECT_EQ(ConstStringKey::QUENLOR_SDK_NATIVEID(), "PSNA");
    EXPECT_EQ(ConstStringKey::QUENLOR_SDK_SPID(), "PSSP");
}

TEST_F(KeyRecord, TheWriterProducesWhatTheLoaderReads) {
    platform_test::TempFolder project;
    StringKeyManger writer(project.path());
    StringKeyManger::Dictionary keys;
    StringKeyManger::AddStringKeyDic("QuenlorAppName", "XY", keys);
    StringKeyManger::AddStringKeyDic("STATS_secretKey", "do-not-log-me", keys);
    engine::LogCapture log;
    // The empty dictionary is tried first, while no file exists yet, so a file found afterwards
    // could only come from this call.
    writer.SerializeDictionaryToJsonString({}, writer.JsonPath());
    EXPECT_FALSE(std::filesystem::exists(writer.JsonPath())) << "an empty dictionary writes nothing";
    writer.SerializeDictionaryToJsonString(keys, writer.JsonPath());
    EXPECT_TRUE(writer.isUndateStringKey);
    EXPECT_FALSE(log.Contains("do-not-log-me")) << "the values are never logged";

    // Resources now come from the temporary project, so the ids below, "XY" + "IV", can only have
    // been read from what the writer wrote and not from the shipped record.
    engine::Resources::SetRoot(project / "Resources");
    // The writer above is a separate object whose flag is not the singleton's, so the flag is
    // raised here as well. Reading the ids takes it down again, as checked below.
    StringKeyManger::Instance().isUndateStringKey = true;
    EXPECT_EQ(ConstStringKey::QUENLOR_SDK_INTERID(), "XYIV");
    EXPECT_EQ(ConstStringKey::QUENLOR_SDK_REWARDID(), "XYRV");
    EXPECT_FALSE(StringKeyManger::Instance().isUndateStringKey);

    StringKeyManger::ClearStringKeyDic(keys);
    EXPECT_TRUE(keys.empty());
}

TEST_F(KeyRecord, AMissingOrBrokenRecordLeavesTheIdsWithoutApplicationCode) {
    platform_test::TempFolder root;
    engine::Resources::SetRoot(root.path());
    std::filesystem::create_directories(root / "QuenlorJSON");
    struct Case {
        const char* why;
        const char* file;  // null: no file
    };
    // The resource has to be a JSON string whose text is itself a JSON object. The cases are no
    // file, a string with nothing in it, an object not wrapped in a string, and a string that
    // holds an array.
    for (auto [why, file] : {Case{"missing", nullptr}, {"empty string", "\"\""}, {"not a string", "{\"a\":1}"},
                             {"string of no object", "\"[1,2]\""}}) {
        // The file of the pass before is removed, and the cached record dropped, so each pass
        // starts from its own file alone.
        std::filesystem::remove(root / "QuenlorJSON" / "StringKey_Android.json");
        if (file) platform_test::WriteText(root / "QuenlorJSON" / "StringKey_Android.json", file);
        DynamicStringsKey::instance.reset();
        engine::LogCapture log;
        EXPECT_EQ(DynamicStringsKey::Instance(), nullptr) << why;
        // Without a record the application name counts as empty, so the id is just its suffix,
        // "IV"; callers get a short id rather than a failure.
        EXPECT_EQ(ConstStringKey::QUENLOR_SDK_INTERID(), "IV") << why;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "StringKey_Android")) << why;
    }
}

TEST_F(KeyRecord, TheStatsSecretComesFromTheSettings) {
    // The settings are in place before the first Instance call of the test. SetUp dropped the
    // cached record, so the record is loaded with them in force.
    platform_test::ScopedSettings settings(R"({"publisher": {"statsSecretKey": "s3cr3t"}})");
    ASSERT_NE(DynamicStringsKey::Instance(), nullptr);
    EXPECT_EQ(DynamicStringsKey::Instance()->STATS_secretKey, "s3cr3t");
}

TEST_F(KeyRecord, BuildSettingsAreReadOrEmpty) {
    platform_test::TempFolder project;
    StringKeyManger manager(project.path());
    engine::LogCapture log;
    EXPECT_EQ(manager.SettingKey().productName, "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BuildStringKey_Android.json"));
    std::filesystem::create_directories(manager.BuildJsonPath().parent_path());
    platform_test::WriteText(manager.BuildJsonPath(), R"({"productName":"popshop","bundleVersion":"1.0"})");
    // The same manager gave empty values a moment ago and now finds the new file, so a failed read
    // is not remembered.
    EXPECT_EQ(manager.SettingKey().productName, "popshop");
    EXPECT_EQ(manager.SettingKey().bundleVersion, "1.0");
}

}  // namespace
}  // namespace popshop
