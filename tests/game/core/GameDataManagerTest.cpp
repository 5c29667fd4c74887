/*
 * Drives saving, loading and recovery of the single cached progress record, which is stored twice:
 * in a main file and as a backup in the preferences. A typical test changes the record through
 * GameData(), saves it, damages or swaps a stored copy, then loads in a new run and checks which
 * copy won. The new run matters because a cached record is returned without reading storage again.
 * LastLoadState describes how the main copy fared, even when the record itself came from the
 * backup.
 */
#include <gtest/gtest.h>

#include "core/BuildInfo.h"
#include "core/GameDataManager.h"
#include "core/GameDataXml.h"
#include "core/SaveCipher.h"
#include "engine/base/Log.h"
#include "game/StoreFixture.h"
#include "game/TestZone.h"

using namespace popshop;
using File = TobrinStorageFilename;
using LoadState = GameDataManager::LoadState;

class ProgressKeeper : public popshop::testing::RecordFixture {
protected:
    // A new run: nothing cached, the files and preferences stay.
    GameData& LoadInNewRun() {
        Restart();
        // Must come before the GameData call, which would otherwise hand back the record already
        // in memory and hide what is stored.
        GameDataManager::ResetForTesting();
        return GameDataManager::GameData();
    }
    // The record saved with a given coin count, as a main file and as a backup.
    void SaveRecordWithCoins(int coins) {
        // Writes the field directly, so the totals of gained and spent coins do not change with
        // it.
        GameDataManager::GameData().coin = coins;
        GameDataManager::SaveGameData();
    }
    // Copies that were set aside are recognised by their extension alone.
    std::vector<std::filesystem::path> CorruptFiles() const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            if (entry.path().extension() == ".corrupt") found.push_back(entry.path());
        return found;
    }
    // The outer JSON is well formed and only the payload is chosen by the test. The load therefore
    // gets past the file format and fails, if at all, while decoding the payload.
    static std::string MainEntryWith(const std::string& text) {
        return TobrinStorageManager::SerializeEntries({{"GameData", R"({"target":[")" + text + R"("]})"}});
    }
};

TEST_F(ProgressKeeper, FirstRunGivesAFreshRecordAndWritesNothing) {
    GameData& data = GameDataManager::GameData();
    EXPECT_EQ(GameDataManager::LastLoadState(), LoadState::NoFile);
    EXPECT_EQ(data.lastPlayedVersion, GameVersion());
    EXPECT_EQ(data.MyRecipes, std::vector<int>{1});
    EXPECT_EQ(&GameDataManager::GameData(), &data);  // the same instance ever after
    // Reading must not create a file, or a first run could no longer be told from a later one.
    EXPECT_FALSE(std::filesystem::exists(File("Main_Data.tobrin")));
    EXPECT_FALSE(GameDataManager::ExistsGameData());
}

TEST_F(ProgressKeeper, ASavedRecordLoadsInTheNextRun) {
    SaveRecordWithCoins(321);
    const std::string body = Read("Main_Data.tobrin");
    // The entry's data is itself JSON stored as a string, hence the escaped quotes. Searching
    // backwards from position 0 makes this a check of the beginning only.
    EXPECT_EQ(body.rfind(R"({"target":[{"tag":"GameData","data":"{\"target\":[\")", 0), 0u) << body;
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("Main_Data?tag=GameData"));
    EXPECT_EQ(LoadInNewRun().coin, 321);
    EXPECT_EQ(GameDataManager::LastLoadState(), LoadState::Succeeded);
}

TEST_F(ProgressKeeper, TheMainCopyWinsOverANewerBackupOfEqualStage) {
    SaveRecordWithCoins(100);
    // Each save overwrites both copies, so the older main file is kept here and put back after the
    // second save. That leaves 100 in the file and 200 in the backup at the same stage.
    const std::string mainFile = Read("Main_Data.tobrin");
    SaveRecordWithCoins(200);  // backup (and main) now hold 200
    Write("Main_Data.tobrin", mainFile);
    EXPECT_EQ(LoadInNewRun().coin, 100);
}

TEST_F(ProgressKeeper, ABackupOfAHigherStageWins) {
    GameDataManager::GameData().stage = 2;
    SaveRecordWithCoins(200);
    // Taken before the next save replaces it. Afterwards the main file holds stage 1 with 100
    // coins and the restored backup stage 2 with 200, so the higher stage decides against the
    // usual preference for the main file.
    const std::string backup = engine::PlayerPrefs::GetString("Main_Data?tag=GameData");
    GameDataManager::GameData().stage = 1;
    SaveRecordWithCoins(100);
    engine::PlayerPrefs::SetString("Main_Data?tag=GameData", backup);
    // The changed preference has to be written out before the restart, because the new run reads
    // the backup from its file.
    ASSERT_TRUE(engine::PlayerPrefs::Save().ok());
    EXPECT_EQ(LoadInNewRun().coin, 200);
}

TEST_F(ProgressKeeper, ADamagedOrMissingMainCopyFallsBackToTheBackup) {
    // An empty mainFile means that the file is deleted instead of overwritten.
    struct Case { const char* what; std::optional<std::string> mainFile; LoadState state; };
    const Case cases[] = {
        {"deleted", std::nullopt, LoadState::NoFile},
        {"not JSON", std::string("garbage"), LoadState::ExistsClashed},
        {"not Base64", MainEntryWith("%%% not base64 %%%"), LoadState::DeserializeFailed},
        {"wrong key", MainEntryWith(SaveCipher::Seal("0123456789abcdef", "<GameData/>")), LoadState::DeserializeFailed},
        {"not a record", MainEntryWith(SaveCipher::Seal("<GameData><Data7>lots</Data7></GameData>")),
         LoadState::DeserializeFailed},
    };
    for (const auto& c : cases) {
        GameDataManager::ResetForTesting();
        // Puts two sound copies in place before each case, so damage from the previous case cannot
        // leak into this one.
        SaveRecordWithCoins(77);
        if (c.mainFile) Write("Main_Data.tobrin", *c.mainFile);
        else std::filesystem::remove(File("Main_Data.tobrin"));
        EXPECT_EQ(LoadInNewRun().coin, 77) << c.what;
        // The state separates a broken file format from a payload that cannot be decoded, although
        // the player gets the same 77 coins in each case.
        EXPECT_EQ(GameDataManager::LastLoadState(), c.state) << c.what;
        // Nothing is set aside while the backup can still be read.
        EXPECT_TRUE(CorruptFiles().empty()) << c.what;
        GameDataManager::SaveGameData();  // the next save recreates a sound main copy
        LoadInNewRun();
        EXPECT_EQ(GameDataManager::LastLoadState(), LoadState::Succeeded) << c.what;
    }
}

TEST_F(ProgressKeeper, BothCopiesDamagedStartsFreshAndKeepsTheFileAside) {
    SaveRecordWithCoins(55);
    Write("Main_Data.tobrin", MainEntryWith("AAAA"));
    engine::PlayerPrefs::SetString("Main_Data?tag=GameData", "also broken");
    ASSERT_TRUE(engine::PlayerPrefs::Save().ok());
    engine::LogCapture log;
    GameData& data = LoadInNewRun();
    EXPECT_EQ(data.coin, 0);
    EXPECT_EQ(data.StorageTanks.size(), 1u);
    // With neither copy readable, the main file is kept byte for byte under another name before a
    // later save can replace it.
    ASSERT_EQ(CorruptFiles().size(), 1u);
    EXPECT_EQ(engine::ReadWholeFile(CorruptFiles()[0]).bytes, MainEntryWith("AAAA"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "both unreadable"));
    GameDataManager::SaveGameData();
    EXPECT_EQ(LoadInNewRun().coin, 0);
    EXPECT_EQ(GameDataManager::LastLoadState(), LoadState::Succeeded);
}

TEST_F(ProgressKeeper, AnUnreadableStoredVersionIsReplaced) {
    // An older version, an empty text and a text that is no version are all replaced by the
    // current version on load.
    for (const char* stored : {"0.9.0", "", "not.a.version"}) {
        GameDataManager::ResetForTesting();
        GameDataManager::GameData().lastPlayedVersion = stored;
        GameDataManager::SaveGameData();
        EXPECT_EQ(LoadInNewRun().lastPlayedVersion, GameVersion()) << stored;
    }
}

TEST_F(ProgressKeeper, SavedTextRoundTripsAndDiffersEachTime) {
    GameData& data = GameDataManager::GameData();
    data.AddSalesCount(3, 2, ProductRarity::Gold);
    data.AchievedMission = {4};
    const std::string first = GameDataManager::GameDataToString(data);
    const std::string second = GameDataManager::GameDataToString(data);
    // Equal records do not give equal texts, so a change can't be detected by comparing saved
    // texts. The decoded records have to be compared, as below.
    EXPECT_NE(first, second);
    EXPECT_EQ(first.size(), second.size());
    GameData a = GameDataManager::StringToGameData(first);
    GameData b = GameDataManager::StringToGameData(second);
    // Decoding fills only the saved arrays. This call rebuilds working lists such as
    // AchievedMission, without which the comparison with the original would fail.
    a.OnDeserialized();
    b.OnDeserialized();
    EXPECT_EQ(a, data);
    EXPECT_EQ(a, b);
}

TEST_F(ProgressKeeper, MapItemNamesAreShortenedInTheSavedText) {
    GameData& data = GameDataManager::GameData();
    // The version field merely carries the long names. The result shows that the shortening
    // applies to the whole text, not just to element names, and that reading reverses it.
    data.lastPlayedVersion = "KeyValueOfintint KeyValueOfintlong KeyValueOfintInfiniteFloat";
    const std::string text = GameDataManager::GameDataToString(data);
    EXPECT_NE(SaveCipher::Open(text).find("<Data1>KVOii KVOil KVOiIF</Data1>"), std::string::npos);
    EXPECT_EQ(GameDataManager::StringToGameData(text).lastPlayedVersion, data.lastPlayedVersion);
}

TEST_F(ProgressKeeper, AFailedWriteIsLoggedAndTheBackupIsStillWritten) {
    SaveRecordWithCoins(10);
    const std::string before = Read("Main_Data.tobrin");
    GameDataManager::GameData().coin = 20;
    // Only the main file fails; the preference file that holds the backup is written.
    engine::SetFileFaultForTesting(engine::FileFault{engine::FileStep::Rename, ENOSPC, "Main_Data.tobrin"});
    engine::LogCapture log;
    GameDataManager::SaveGameData();
    // The fault has to be lifted before the retry further down, which is expected to succeed.
    engine::SetFileFaultForTesting(std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Saving the progress record failed"));
    EXPECT_FALSE(log.Contains("Saving the backup"));
    // A failed rename leaves the previous main file as it was.
    EXPECT_EQ(Read("Main_Data.tobrin"), before);

    Restart();  // the backup as the next run reads it from the preference file
    const std::string backup = engine::PlayerPrefs::GetString("Main_Data?tag=GameData");
    ASSERT_FALSE(backup.empty());
    EXPECT_EQ(GameDataManager::StringToGameData(backup).coin, 20);
    EXPECT_EQ(GameDataManager::GameData().coin, 20);  // the cached record keeps the change
    GameDataManager::SaveGameData();
    EXPECT_EQ(LoadInNewRun().coin, 20);
}

TEST_F(ProgressKeeper, OverWriteReplacesTheCacheOnlyWithAReadableText) {
    GameDataManager::GameData().coin = 5;
    const std::string text = GameDataManager::GetGameDataString();
    GameDataManager::GameData().coin = 6;
    // The text is decoded before the cached record is touched, so a refusal leaves the 6 coins in
    // place.
    EXPECT_FALSE(GameDataManager::OverWriteGameData("nonsense"));
    EXPECT_EQ(GameDataManager::GameData().coin, 6);
    EXPECT_TRUE(GameDataManager::OverWriteGameData(text));
    EXPECT_EQ(GameDataManager::GameData().coin, 5);
}

// The clock reading counts as it stands, whatever its kind: 08:00 on the first day of 2100 gives
// the Unix time of 00:00 UTC that day. Rounding sends 0.5 seconds to 0 and 1.5 to 2.
TEST(GameDataManagerTimeStamp, CountsSecondsFromEightOClockHalvesToEven) {
    struct Case { engine::DateTime at; int64_t stamp; };
    const Case cases[] = {
        {engine::DateTime(1970, 1, 1, 8, 0, 10), 10},
        {engine::DateTime(1970, 1, 1, 8, 0, 0, 500), 0},
        {engine::DateTime(1970, 1, 1, 8, 0, 1, 500), 2},
        {engine::DateTime(1970, 1, 1, 7, 59, 59), -1},
        {engine::DateTime(2100, 1, 1, 8, 0, 0, 0, engine::DateTimeKind::Utc), 4102444800LL},  // past 2038
    };
    for (const auto& c : cases) EXPECT_EQ(GameDataManager::GetTimeStamp(c.at), c.stamp) << c.at.ToString();
}
