// The preference store keeps values across runs, survives a crash mid-save with the last saved
// values, and keeps a damaged file aside instead of wiping it.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/PlatformTestSupport.h"

namespace {

using engine::PreferenceStore;
using engine::LogCapture;
using engine::LogLevel;
using platform_test::ReadText;
using platform_test::ScopedFileFault;
using platform_test::TempFolder;
using platform_test::WriteText;

// Each comparison adds 0 or 1, so warnings and lower levels leave the count unchanged.
int ErrorCount(const LogCapture& log) {
    int count = 0;
    for (const auto& entry : log.Entries()) count += entry.level == LogLevel::Error;
    return count;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder_ / "preferences.json"; }
    // A store saved with the values the crash tests expect to find again.
    void SaveOldStore() {
        PreferenceStore store(File());
        store.SetInt("coins", 120);
        store.SetString("Main_Data?tag=GameData", "old backup");
        ASSERT_TRUE(store.Save().ok());
    }
    void ExpectOldStore(const PreferenceStore& store) {
        EXPECT_EQ(store.GetInt("coins"), 120);
        EXPECT_EQ(store.GetString("Main_Data?tag=GameData"), "old backup");
    }
    // Looks for the suffix alone, so a test need not know the rest of the name given to a file
    // that was moved aside.
    std::vector<std::string> CorruptFiles() const {
        std::vector<std::string> names;
        for (const auto& name : folder_.FileNames()) {
            if (name.ends_with(".corrupt")) names.push_back(name);
        }
        return names;
    }

    // GoogleTest builds a new fixture object for each test, so every test starts with an empty
    // folder. Passes of a loop inside one test share it.
    TempFolder folder_;
};

TEST_F(PreferenceStoreTest, ValuesRoundTripThroughTheFile) {
    const std::string longText(64 * 1024, 'Q');
    {
        PreferenceStore store(File());
        store.SetInt("max", std::numeric_limits<int>::max());
        store.SetInt("min", std::numeric_limits<int>::min());
        store.SetFloat("volume", 0.1f);
        store.SetFloat("tiny", 1.17549435e-38f);
        // JSON has no literal for NaN or infinity, so these two values take a different route
        // through the file than the other floats: they are stored as text.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetFloat("inf", -std::numeric_limits<float>::infinity());
        store.SetString("Main_Data?tag=GameData", longText);
        store.SetString("name", "ポップコーン \"quoted\" \\ \n");
        store.SetString("empty", "");
        ASSERT_TRUE(store.Save().ok());
    }
    // The first store is gone with its scope, so everything read from here on was parsed from the
    // file.
    PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int>::min());
    // Compared for exact equality on purpose: the decimal text in the file must parse back to the
    // very same float, not to a near one.
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    EXPECT_EQ(store.GetFloat("tiny"), 1.17549435e-38f);
    // NaN is unequal even to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetString("Main_Data?tag=GameData"), longText);
    EXPECT_EQ(store.GetString("name"), "ポップコーン \"quoted\" \\ \n");
    // An empty string is a stored value, not a missing one. The key exists, and the getter returns
    // "" instead of the default it was offered.
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
}

TEST_F(PreferenceStoreTest, AKeyHoldsOneTypeAndOtherTypesReadAsTheDefault) {
    PreferenceStore store;
    store.SetInt("k", 7);
    EXPECT_EQ(store.GetInt("k", 5), 7);
    // The stored 7 is not converted to 7.0 or "7"; a getter of another type acts as if the key
    // were absent.
    EXPECT_EQ(store.GetFloat("k", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("k", "d"), "d");
    // Setting another type replaces the entry, so the int 7 is gone and GetInt falls back to 5.
    store.SetString("k", "text");
    EXPECT_EQ(store.GetInt("k", 5), 5);
    EXPECT_EQ(store.GetString("k"), "text");
    EXPECT_EQ(store.GetInt("missing", 5), 5);
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetString("missing"), "");
}

TEST_F(PreferenceStoreTest, ValuesAreVisibleAtOnceAndReachTheFileOnlyOnSave) {
    PreferenceStore store(File());
    store.SetInt("VibrationsEnabled", 0);
    EXPECT_TRUE(store.HasKey("VibrationsEnabled"));
    EXPECT_TRUE(store.HasUnsavedChanges());
    // The constructor and the setter leave the disk alone; the value lives only in memory until
    // Save.
    EXPECT_FALSE(std::filesystem::exists(File()));
    ASSERT_TRUE(store.Save().ok());
    EXPECT_FALSE(store.HasUnsavedChanges());
    // A second store on the same path sees only what reached the file, so it checks the save
    // independently of the first store's memory.
    EXPECT_TRUE(PreferenceStore(File()).HasKey("VibrationsEnabled"));
}

TEST_F(PreferenceStoreTest, DeletionsAreSaved) {
    {
        PreferenceStore store(File());
        for (const char* key : {"a", "b", "c"}) store.SetInt(key, 1);
        ASSERT_TRUE(store.Save().ok());
        store.DeleteKey("b");
        // Deleting an unknown key is harmless and does not get in the way of the save that
        // follows.
        store.DeleteKey("never there");
        ASSERT_TRUE(store.Save().ok());
    }
    PreferenceStore store(File());
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    store.DeleteAll();
    ASSERT_TRUE(store.Save().ok());
    EXPECT_FALSE(PreferenceStore(File()).HasKey("a"));
}

TEST_F(PreferenceStoreTest, RefusesTextThatIsNotUtf8) {
    PreferenceStore store;
    // The byte 0xff cannot occur anywhere in UTF-8. The next call tests the key instead of the
    // value: 0xc3 opens a two-byte sequence whose second byte is absent.
    EXPECT_THROW(store.SetString("key", "\xff\xfe"), std::invalid_argument);
    EXPECT_THROW(store.SetInt("\xc3", 1), std::invalid_argument);
    // The throw comes before anything is stored, so a refused call leaves no entry behind.
    EXPECT_FALSE(store.HasKey("key"));
}

// The file body is written by hand for speed; it must be the JSON library's dump(1) of the same
// document, for every kind of key and value.
TEST_F(PreferenceStoreTest, FileBodyIsTheLibrarysIndentedJson) {
    using nlohmann::ordered_json;
    // An ordered_json object keeps insertion order, so the order of the pairs passed in is part of
    // what gets compared. The trailing newline is added by hand because dump does not write one.
    auto libraryBody = [](const std::vector<std::pair<std::string, ordered_json>>& values) {
        ordered_json entries = ordered_json::object();
        for (const auto& [key, value] : values) entries[key] = value;
        return ordered_json{{"version", 1}, {"values", entries}}.dump(1) + "\n";
    };
    EXPECT_EQ(PreferenceStore().Serialize(), libraryBody({}));

    const std::string base64(100 * 1024, 'Q');
    // Values are set in a different order from the expected list below, which is sorted by key
    // bytes: "Main_Data..." comes first because 'M' sorts before the lowercase letters. The body
    // must therefore depend on the keys and not on the order of the calls.
    PreferenceStore store;
    store.SetInt("int max", std::numeric_limits<int>::max());
    store.SetInt("int min", std::numeric_limits<int>::min());
    store.SetFloat("float tenth", 0.1f);
    // Negative zero equals zero in a comparison, so only the text can show whether its sign was
    // kept.
    store.SetFloat("float negative zero", -0.f);
    store.SetFloat("float tiny", std::numeric_limits<float>::denorm_min());
    store.SetFloat("float nan", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("float infinity", -std::numeric_limits<float>::infinity());
    store.SetString("Main_Data?tag=GameData", base64);
    store.SetString("quote \" key", "back\\slash \"quoted\"");
    // Mixes controls that have short escapes, such as \t, with 0x01, which needs the numeric form,
    // and 0x7f, which JSON lets through unescaped.
    store.SetString("text controls", "tab\tline\r\n\x01\x7f");
    store.SetString("text japanese ポップコーン", "ポップコーン");
    store.SetString("text empty", "");
    EXPECT_EQ(store.Serialize(),
              libraryBody({{"Main_Data?tag=GameData", {{"string", base64}}},
                           {"float infinity", {{"float", "-Infinity"}}},
                           {"float nan", {{"float", "NaN"}}},
                           {"float negative zero", {{"float", -0.f}}},
                           {"float tenth", {{"float", 0.1f}}},
                           {"float tiny", {{"float", std::numeric_limits<float>::denorm_min()}}},
                           {"int max", {{"int", std::numeric_limits<int>::max()}}},
                           {"int min", {{"int", std::numeric_limits<int>::min()}}},
                           {"quote \" key", {{"string", "back\\slash \"quoted\""}}},
                           {"text controls", {{"string", "tab\tline\r\n\x01\x7f"}}},
                           {"text empty", {{"string", ""}}},
                           {"text japanese ポップコーン", {{"string", "ポップコーン"}}}}));
}

TEST_F(PreferenceStoreTest, ACrashMidSaveLeavesTheLastSavedStore) {
    struct Case {
        const char* name;
        std::string leftoverTemp;  // what an interrupted save left in "<file>.tmp"
    };
    // Cut off inside a string, as by a write that stopped midway. Its coins value is 999, so a
    // store that trusted the leftover would not show the expected 120.
    const std::string newer = R"({"version":1,"values":{"coins":{"int":999},"Main_Data?tag=GameData":{"string":"new)";
    // The garbage case passes its length of 4, since the text starts with a zero byte and would
    // otherwise become an empty string.
    for (const auto& [name, leftover] : {Case{"empty temp", ""}, Case{"truncated temp", newer},
                                         Case{"garbage temp", std::string("\0\0\x01\xff", 4)}}) {
        SCOPED_TRACE(name);
        SaveOldStore();
        WriteText(engine::AtomicWriteTempPath(File()), leftover);
        LogCapture log;
        PreferenceStore store(File());
        ExpectOldStore(store);
        // The leftover is reported and deleted, while the real file beside it is intact and so
        // must not be moved aside as damaged.
        EXPECT_TRUE(log.Contains("interrupted save"));
        EXPECT_FALSE(std::filesystem::exists(engine::AtomicWriteTempPath(File())));
        EXPECT_TRUE(CorruptFiles().empty());
    }
}

TEST_F(PreferenceStoreTest, AFailedSaveKeepsTheOldFileAndTheNewValues) {
    // Both steps come before the new content takes the place of the old file, so a failure at
    // either one must leave that file as it was.
    for (auto step : {engine::FileStep::WriteTemp, engine::FileStep::Rename}) {
        SaveOldStore();
        PreferenceStore store(File());
        store.SetInt("coins", 500);
        {
            // The fault lasts only for this block. It has to be lifted before the retry further
            // down, which is expected to succeed.
            ScopedFileFault fault({step, ENOSPC});
            LogCapture log;
            engine::FileStatus status = store.Save();
            EXPECT_TRUE(status.IsDiskFull());
            EXPECT_EQ(ErrorCount(log), 1);
        }
        // Memory and disk differ after the failure: this store holds 500 and still counts as
        // unsaved, while a new store on the same path reads 120.
        EXPECT_EQ(store.GetInt("coins"), 500);
        EXPECT_TRUE(store.HasUnsavedChanges());
        ExpectOldStore(PreferenceStore(File()));

        ASSERT_TRUE(store.Save().ok()) << "the next save tries again";
        EXPECT_EQ(PreferenceStore(File()).GetInt("coins"), 500);
    }
}

TEST_F(PreferenceStoreTest, ADamagedFileIsMovedAsideAndReported) {
    struct Case {
        const char* name;
        std::string content;
    };
    // Each text breaks a different rule of the format. 4294967296 is valid JSON but lies above the
    // largest int, 2147483647. A float may be text for values such as "NaN", yet other text counts
    // as damage.
    const Case cases[] = {
        {"not JSON", "{\"version\":1,\"values\":{\"secret\":{\"string\":\"hunter2"},
        {"empty file", ""},
        {"not an object", "[1,2]"},
        {"unknown version", R"({"version":7,"values":{}})"},
        {"entry without a value", R"({"version":1,"values":{"k":{}}})"},
        {"entry of an unknown type", R"({"version":1,"values":{"k":{"bool":true}}})"},
        {"int out of range", R"({"version":1,"values":{"k":{"int":4294967296}}})"},
        {"float that is text", R"({"version":1,"values":{"k":{"float":"hunter2"}}})"},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        // Each case gets its own folder, so the count of exactly one file below is not disturbed
        // by files kept from earlier cases.
        TempFolder folder;
        const auto file = folder / "preferences.json";
        WriteText(file, content);
        LogCapture log;
        PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("k"));
        ASSERT_EQ(ErrorCount(log), 1);
        EXPECT_TRUE(log.Contains(".corrupt"));
        EXPECT_FALSE(log.Contains("hunter2")) << "the log never quotes stored values";

        auto names = folder.FileNames();
        // One file in total means the damaged one was moved, not copied: its original name is free
        // again.
        ASSERT_EQ(names.size(), 1u);
        EXPECT_TRUE(names[0].ends_with(".corrupt"));
        EXPECT_EQ(ReadText(folder / names[0]), content) << "the damaged file is kept byte for byte";

        // Once the damaged file is out of the way, the same store object can save to the original
        // path.
        store.SetInt("fresh", 1);
        ASSERT_TRUE(store.Save().ok());
        EXPECT_EQ(PreferenceStore(file).GetInt("fresh"), 1);
    }
}

TEST_F(PreferenceStoreTest, AFileThatCannotBeMovedAsideIsNeverOverwritten) {
    WriteText(File(), "damaged");
    // The optional lets the store be built inside the block where the fault is active and still be
    // used after it.
    std::optional<PreferenceStore> store;
    {
        ScopedFileFault fault({engine::FileStep::MoveAside, EACCES});
        LogCapture log;
        store.emplace(File());
        EXPECT_TRUE(log.Contains("will not be overwritten"));
    }
    store->SetInt("k", 1);
    LogCapture log;
    // The fault is already lifted, so this refusal comes from what the store remembers of its
    // failed load. Writing now would destroy the only copy of the damaged content.
    EXPECT_FALSE(store->Save().ok()) << "the damaged file was never kept elsewhere";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be moved aside"));
    EXPECT_EQ(ReadText(File()), "damaged");
}

TEST_F(PreferenceStoreTest, AMemoryStoreSavesNothing) {
    // Built without a path, so Save has nowhere to write and still reports success.
    PreferenceStore store;
    store.SetInt("k", 1);
    EXPECT_TRUE(store.Save().ok());
    EXPECT_TRUE(folder_.FileNames().empty());
}

TEST(PlayerPrefs, CallsGoToTheInstalledStore) {
    TempFolder folder;
    auto store = std::make_shared<PreferenceStore>(folder / "preferences.json");
    // Use returns the store it replaces. It is kept so that the last line can reinstall it, as the
    // installed store is shared by the whole process.
    auto previous = engine::PlayerPrefs::Use(store);
    engine::PlayerPrefs::SetString("Main_Data?tag=GameData", "backup");
    engine::PlayerPrefs::SetFloat("f", 0.5f);
    // Reading from the store object directly shows that the static calls changed this very store
    // and not a copy.
    EXPECT_EQ(store->GetString("Main_Data?tag=GameData"), "backup");
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("f"), 0.5f);
    ASSERT_TRUE(engine::PlayerPrefs::Save().ok());
    EXPECT_EQ(PreferenceStore(folder / "preferences.json").GetString("Main_Data?tag=GameData"), "backup");

    engine::PlayerPrefs::Use(nullptr);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("f")) << "null installs a fresh, empty store";
    engine::PlayerPrefs::Use(previous);
}

}  // namespace
