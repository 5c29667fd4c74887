// Keeper of the one progress record: loads it on first use (main store copy, else the
// preference-store backup, else a fresh record), hands out the same instance ever after, and
// saves it as sealed XML text into Main_Data under "GameData" and into the backup key after
// every change. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameData.h"
#include "engine/base/DateTime.h"

namespace popshop {

class GameDataManager {
public:
    // Outcome of reading the main copy.
    enum class LoadState { NoFile = 0, ExistsClashed = 1, DeserializeFailed = 2, Old = 3, Succeeded = 4 };

    // A sealed record larger than this is refused unread (a hostile or broken file).
    static constexpr size_t kMaxSavedTextBytes = 8u << 20;

    // End of the video-bought shop sale in GetTimeStamp seconds; -1 when none. Not saved.
    static inline int64_t sale = -1;

    // The cached record, loaded on first use.
    static popshop::GameData& GameData();
    // Seals the cached record and writes the main copy, then the backup. A failure to build the
    // text reaches the caller; a failed write is logged as an error and the other copy is still
    // written (the record in memory keeps every change for the next save).
    static void SaveGameData();
    // The same save, saying whether it wrote anything (the main copy or the backup).
    static bool TrySaveGameData();

    // Whole seconds from 1970-01-01 08:00:00 to the reading (its kind ignored), halves to even;
    // computed in 64 bits.
    static int64_t GetTimeStamp(engine::DateTime dateTime);

    static std::string GameDataToString(popshop::GameData& data);
    // GameDataFormatError / engine::DecodeError for text that does not open or parse.
    static popshop::GameData StringToGameData(std::string_view text);
    static popshop::GameData CreateData();
    static popshop::GameData LoadGameData();
    static popshop::GameData LoadGameDataBackup(LoadState mainState);

    static bool IsLoaded() { return Cache().has_value(); }
    static bool ExistsGameData();
    // Replaces the cached record by the text's record (no fix-ups); false and unchanged on failure.
    static bool OverWriteGameData(std::string_view text);
    static std::string GetGameDataString() { return GameDataToString(GameData()); }

    // What the last load found of the main copy and whether the backup was usable.
    static LoadState LastLoadState() { return lastLoadState_; }
    // Forgets the cached record so the next use loads again (tests; a new run).
    static void ResetForTesting();

private:
    static std::optional<popshop::GameData>& Cache();
    // The backup record, or none when the key is absent or its text unreadable.
    static std::optional<popshop::GameData> ReadBackup();
    // Both copies are lost: keep the damaged main file as "*.corrupt" and say so.
    static void KeepDamagedFileAside();
    static inline LoadState lastLoadState_ = LoadState::NoFile;
};

}  // namespace popshop
