/*
 * Tests the tagged storage files through TobrinStorageManager, from the exact bytes on disk to the
 * errors a caller sees. Saving updates the entries held in memory and then rewrites the file;
 * loading reads a file once and afterwards answers from memory. The tests therefore use the
 * fixture's Read and Write to work on the disk directly, and Restart where a value has to come
 * back from what was stored. Damaged files, missing tags and simulated write errors cover the
 * failure paths.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "engine/platform/HostServices.h"
#include "engine/platform/RecordingHostServices.h"
#include "game/StoreFixture.h"

using namespace popshop;
using File = TobrinStorageFilename;

// Inside the tests File::Main_Data means the enum through the alias above, because a name before
// :: is looked up among types and namespaces only, while File("...") calls the path helper
// inherited from the fixture.
class TobrinStorage : public popshop::testing::StoreFixture {};

TEST_F(TobrinStorage, FirstSaveCreatesTheFileInItsExactForm) {
    // Asking for a tag in a file that does not exist gives false and must not create the file.
    EXPECT_FALSE(TobrinStorageManager::Exists(File::Main_Data, "GameData"));
    EXPECT_FALSE(std::filesystem::exists(File("Main_Data.tobrin")));
    TobrinStorageManager::Save<std::string>(File::Main_Data, "GameData", "abc\"d");
    // A value is wrapped as a one-element target list, turned into JSON text, and that text is
    // stored as a string in the outer JSON. The quote in the value is thus escaped twice, first to
    // \" and then to \\\".
    EXPECT_EQ(Read("Main_Data.tobrin"), R"({"target":[{"tag":"GameData","data":"{\"target\":[\"abc\\\"d\"]}"}]})");
}

TEST_F(TobrinStorage, ValuesOfEachTypeComeBack) {
    TobrinStorageManager::Save(File::Settings_Data, "EnabledBGM", false);
    TobrinStorageManager::Save(File::Settings_Data, "VolumeBGM", 0.5f);
    // 0.5 is exact in binary, but 0.64f is not: it is written with the digits of its double value,
    // 0.6399999856948853, and those digits lead back to the same float.
    TobrinStorageManager::Save(File::Settings_Data, "SavedRate", 0.64f);
    EXPECT_EQ(Read("Settings_Data.tobrin"),
              R"({"target":[{"tag":"EnabledBGM","data":"{\"target\":[false]}"},)"
              R"({"tag":"VolumeBGM","data":"{\"target\":[0.5]}"},)"
              R"({"tag":"SavedRate","data":"{\"target\":[0.6399999856948853]}"}]})");
    // Without the restart the loads would be answered from memory and prove nothing about the
    // file.
    Restart();
    EXPECT_EQ(TobrinStorageManager::Load<bool>(File::Settings_Data, "EnabledBGM"), false);
    EXPECT_EQ(TobrinStorageManager::Load<float>(File::Settings_Data, "VolumeBGM"), 0.5f);
    EXPECT_EQ(TobrinStorageManager::Load<float>(File::Settings_Data, "SavedRate"), 0.64f);
    EXPECT_EQ(TobrinStorageManager::LoadOrDefault(File::Settings_Data, "VolumeSE", 1.f), 1.f);
}

TEST_F(TobrinStorage, SavingATagAgainReplacesItInPlace) {
    TobrinStorageManager::Save<std::string>(File::Main_Data, "A", "1");
    TobrinStorageManager::Save<std::string>(File::Main_Data, "B", "2");
    // Tag A keeps its place ahead of B, so saving again changes the value but not the order of
    // entries.
    TobrinStorageManager::Save<std::string>(File::Main_Data, "A", "3");
    EXPECT_EQ(Read("Main_Data.tobrin"), R"({"target":[{"tag":"A","data":"{\"target\":[\"3\"]}"},)"
                                        R"({"tag":"B","data":"{\"target\":[\"2\"]}"}]})");
}

TEST_F(TobrinStorage, DamagedSettingsFallBackSilently) {
    Write("Settings_Data.tobrin", "not json {");
    // Settings may be lost without harm, so an unreadable file gives the default instead of an
    // error, and the next save replaces it with a file holding just the new tag.
    EXPECT_EQ(TobrinStorageManager::LoadOrDefault(File::Settings_Data, "EnabledSE", true), true);
    TobrinStorageManager::Save(File::Settings_Data, "Vibration", false);
    EXPECT_EQ(Read("Settings_Data.tobrin"), R"({"target":[{"tag":"Vibration","data":"{\"target\":[false]}"}]})");
}

TEST_F(TobrinStorage, DamagedMainFileFailsOnceThenReadsEmpty) {
    Write("Main_Data.tobrin", "{\"target\": 5}");
    EXPECT_THROW(TobrinStorageManager::Exists(File::Main_Data, "GameData"), StorageError);
    std::filesystem::remove(File("Main_Data.tobrin"));
    // The file is now valid and does hold the tag, so the false below can only mean that the
    // failed read left the manager with an empty, already loaded file.
    Write("Main_Data.tobrin", R"({"target":[{"tag":"GameData","data":"{\"target\":[\"x\"]}"}]})");
    EXPECT_FALSE(TobrinStorageManager::Exists(File::Main_Data, "GameData"));  // not read again
}

TEST_F(TobrinStorage, LoadOfAMissingTagOrABadValueIsAnError) {
    TobrinStorageManager::Save<std::string>(File::Main_Data, "Text", "x");
    EXPECT_THROW(TobrinStorageManager::Load<std::string>(File::Main_Data, "Other"), StorageError);
    // The tag exists but holds a string, so reading it as bool is an error and not a conversion.
    EXPECT_THROW(TobrinStorageManager::Load<bool>(File::Main_Data, "Text"), StorageError);
    // A different file is used because Main_Data is already in memory and a change on disk would
    // go unseen. Its target list is empty, so the tag is there but has no value.
    Write("Wallet_Data.tobrin", R"({"target":[{"tag":"E","data":"{\"target\":[]}"}]})");
    EXPECT_THROW(TobrinStorageManager::Load<std::string>(File::Wallet_Data, "E"), StorageError);
}

TEST_F(TobrinStorage, RemoveRewritesOnlyWhenTheTagWasThere) {
    TobrinStorageManager::Save<std::string>(File::Main_Data, "A", "1");
    // With the file gone, any rewrite shows up as a new file: removing the unknown tag B must
    // leave it missing, while removing A writes it again from memory.
    std::filesystem::remove(File("Main_Data.tobrin"));
    TobrinStorageManager::Remove(File::Main_Data, "B");
    EXPECT_FALSE(std::filesystem::exists(File("Main_Data.tobrin")));
    TobrinStorageManager::Remove(File::Main_Data, "A");
    EXPECT_EQ(Read("Main_Data.tobrin"), R"({"target":[]})");
}

TEST_F(TobrinStorage, BackupsLiveInThePreferenceStore) {
    TobrinStorageManager::SaveBackup(File::Main_Data, "GameData", "cipher text");
    Restart();
    // The key joins the file name and the tag with ?tag=, so backups of equal tags in different
    // files stay apart.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("Main_Data?tag=GameData"));
    EXPECT_TRUE(TobrinStorageManager::ExistsBackup(File::Main_Data, "GameData"));
    EXPECT_EQ(TobrinStorageManager::LoadBackup(File::Main_Data, "GameData"), "cipher text");
}

TEST_F(TobrinStorage, AFailedWriteKeepsTheOldFileAndReportsTheDiskFull) {
    TobrinStorageManager::Save<std::string>(File::Main_Data, "A", "old");
    const std::string before = Read("Main_Data.tobrin");
    engine::SetFileFaultForTesting(engine::FileFault{engine::FileStep::WriteTemp, ENOSPC});
    // A try block instead of EXPECT_THROW, because the caught error is examined and passed on to
    // IsDiskFull.
    try {
        TobrinStorageManager::Save<std::string>(File::Main_Data, "A", "new");
        FAIL() << "the failed write was reported as success";
    } catch (const StorageError& failure) {
        EXPECT_TRUE(failure.status.IsDiskFull());
        auto host = std::make_shared<engine::RecordingHostServices>();
        auto previous = engine::UseHost(host);
        TobrinStorageManager::IsDiskFull(failure, [] { return std::string("Free some space."); });
        // The earlier host is put back before the ASSERT, which would leave the test at once on
        // failure and skip any line after it.
        engine::UseHost(previous);
        ASSERT_EQ(host->calls.size(), 1u);
        EXPECT_EQ(host->calls[0], engine::HostCall::Alert(failure.what(), "Free some space."));
    }
    // The fault strikes while the temporary file is written, so the real file still has its old
    // bytes.
    EXPECT_EQ(Read("Main_Data.tobrin"), before);
    EXPECT_EQ(TobrinStorageManager::Load<std::string>(File::Main_Data, "A"), "new");  // kept in memory

    // Opening the temporary file now fails for lack of permission, an error that must not be taken
    // for a full disk.
    engine::SetFileFaultForTesting(engine::FileFault{engine::FileStep::OpenTemp, EACCES});
    try {
        TobrinStorageManager::Save<std::string>(File::Main_Data, "A", "newer");
        FAIL() << "the refused write was reported as success";
    } catch (const StorageError& failure) {
        EXPECT_FALSE(failure.status.IsDiskFull());
        EXPECT_EQ(failure.status.error, EACCES);
        EXPECT_THROW(TobrinStorageManager::IsDiskFull(failure, nullptr), StorageError);  // not a full disk: passed on
    }
    EXPECT_EQ(Read("Main_Data.tobrin"), before);
}

TEST_F(TobrinStorage, FileBodyIsStandardCompactJsonForAnyText) {
    // The body is written by hand for speed; it must match the JSON library's compact form.
    const std::vector<std::string> texts{"", "plain Base64+/=", "quote \" and back\\slash", "line\r\nbreak\ttab\x01",
                                         "ポップコーン", std::string("bad \xff byte"), "\"\\\"\\"};
    std::vector<TobrinStorageManager::DataSet> entries;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& text : texts) {
        // Each text serves as both tag and data, so the escaping of both fields is checked.
        entries.push_back({text, text});
        list.push_back({{"tag", text}, {"data", text}});
    }
    // Compact output, with non-ASCII text left as UTF-8 and invalid bytes replaced instead of
    // throwing. The ordered type matters: the default one sorts its keys and would put data before
    // tag.
    const auto want = nlohmann::ordered_json{{"target", list}}.dump(-1, ' ', false,
                                                                     nlohmann::ordered_json::error_handler_t::replace);
    EXPECT_EQ(TobrinStorageManager::SerializeEntries(entries), want);
    for (const auto& text : texts) {
        const auto wrapped = nlohmann::ordered_json{{"target", nlohmann::ordered_json::array({text})}};
        EXPECT_EQ(TobrinStorageManager::WrapText(text),
                  wrapped.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    }
    for (const auto& text : texts) {
        if (text.find('\xff') != std::string::npos) continue;  // replaced on writing, by design
        // The same tag is reused, so every round replaces the text of the one before, and the
        // restart makes the load parse the file again.
        TobrinStorageManager::Save<std::string>(File::Main_Data, "T", text);
        Restart();
        EXPECT_EQ(TobrinStorageManager::Load<std::string>(File::Main_Data, "T"), text);
    }
}
