// Whole-game runs over the progress record's two copies: the store file and its backup in the
// preference store, and what a launch does when one or both are damaged.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameRun.h"
#include "core/GameDataManager.h"

namespace popshop::e2e {
namespace {

// Preference-store key of the backup. The tests compare its text with the GameData value in
// Main_Data.tobrin, and one overwrites it to damage the second copy.
const std::string kBackupKey = "Main_Data?tag=GameData";

// When the game in Main_Data.tobrin began (a fresh record stamps the launch's time), read with
// the game's own reader.
int64_t SavedBeginPlayTime(const GameRun& game) {
    auto text = game.StoreValue(TobrinStorageFilename::Main_Data, "GameData");
    if (!text || !text->is_string()) {
        // ADD_FAILURE marks the test failed without returning, since a fatal ASSERT cannot be used
        // in a function that returns a value. The 0 that follows is a value the fresh-run test
        // also rejects.
        ADD_FAILURE() << "no progress record in Main_Data.tobrin";
        return 0;
    }
    return GameDataManager::StringToGameData(text->get<std::string>()).beginPlayTime;
}

// A kept-aside copy is any name that starts with Main_Data.tobrin and also contains "corrupt", so
// the live file itself does not count.
bool HasCorruptCopy(const GameRun& game) {
    for (const auto& entry : std::filesystem::directory_iterator(game.dataDir()))
        if (entry.path().filename().string().find("Main_Data.tobrin") == 0 &&
            entry.path().filename().string().find("corrupt") != std::string::npos)
            return true;
    return false;
}

TEST(SaveRun, AFreshRunSavesOneRecordWithItsBackupAndTheNextRunLoadsIt) {
    GameRun game;
    ASSERT_EQ(game.Frames(60).Launch().exitCode, 0);

    auto file = game.ReadJson("Main_Data.tobrin");
    ASSERT_TRUE(file);
    // Fatal, because the next line indexes entry 0.
    ASSERT_EQ((*file)["target"].size(), 1u);
    EXPECT_EQ((*file)["target"][0]["tag"], "GameData");
    auto saved = game.StoreValue(TobrinStorageFilename::Main_Data, "GameData");
    ASSERT_TRUE(saved);
    EXPECT_EQ(game.Preferences().GetString(kBackupKey), saved->get<std::string>());
    const int64_t begun = SavedBeginPlayTime(game);
    EXPECT_NE(begun, 0);

    ASSERT_EQ(game.Frames(30).Launch().exitCode, 0);
    EXPECT_EQ(SavedBeginPlayTime(game), begun) << "the second launch started a new game";
}

TEST(SaveRun, ADamagedMainFileFallsBackToTheBackup) {
    struct Case { const char* name; bool wholeFile; };
    // The first case leaves a file that does not parse at all, the second a valid store file whose
    // record text cannot be read. Both must end in the same recovery.
    for (auto [name, wholeFile] : {Case{"file is not JSON", true}, Case{"record text is garbage", false}}) {
        GameRun game;
        ASSERT_EQ(game.Frames(30).Launch().exitCode, 0) << name;
        const int64_t begun = SavedBeginPlayTime(game);

        if (wholeFile) game.WriteFile("Main_Data.tobrin", "{\"target\": [ broken");
        else game.WriteStoreValue(TobrinStorageFilename::Main_Data, "GameData", "bm90IGEgcmVjb3Jk");
        LaunchResult run = game.Frames(30).Launch();
        ASSERT_EQ(run.exitCode, 0) << name << "\n" << run.output;
        // The helper reads Main_Data.tobrin, not the backup, so an equal time also proves that the
        // launch wrote the recovered record back to the main file.
        EXPECT_EQ(SavedBeginPlayTime(game), begun) << name << ": the backup was not used";
        EXPECT_FALSE(HasCorruptCopy(game)) << name;
    }
}

TEST(SaveRun, BothCopiesDamagedStartAFreshGameAndKeepTheDamagedFileAside) {
    GameRun game;
    ASSERT_EQ(game.Frames(30).Launch().exitCode, 0);
    const int64_t begun = SavedBeginPlayTime(game);

    game.WriteFile("Main_Data.tobrin", "{\"target\": [ broken");
    {
        auto prefs = game.Preferences();
        prefs.SetString(kBackupKey, "not a sealed record");
        // The damage must reach the disk before the launch, otherwise the good backup would still
        // be there to restore from.
        ASSERT_TRUE(prefs.Save().ok());
    }
    LaunchResult run = game.Frames(30).ExpectErrors().Launch();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(HasCorruptCopy(game)) << run.output;
    EXPECT_NE(run.output.find("[error] The progress record and its backup are both unreadable"), std::string::npos)
        << run.output;
    // Only a new record carries another start time, so this needs the two launches to stamp
    // different times.
    EXPECT_NE(SavedBeginPlayTime(game), begun);
    // The fresh game has replaced both damaged copies, and they agree again.
    EXPECT_EQ(game.Preferences().GetString(kBackupKey),
              game.StoreValue(TobrinStorageFilename::Main_Data, "GameData")->get<std::string>());
}

}  // namespace
}  // namespace popshop::e2e
