/*
 * Keeps one progress record in memory and moves it to and from two stored copies, a main one and a
 * backup. Saving turns the record into XML, shortens the map item names and seals the text;
 * loading undoes these steps in reverse. The first call to GameData loads and caches the record,
 * and later calls and saves work on that same object.
 */
#include "core/GameDataManager.h"

#include <cmath>

#include "core/BuildInfo.h"
#include "core/Const.h"
#include "core/GameDataXml.h"
#include "core/SaveCipher.h"
#include "core/StringExtensions.h"
#include "core/TobrinStorageManager.h"
#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"

namespace popshop {

namespace {

constexpr TobrinStorageFilename kFile = TobrinStorageFilename::Main_Data;

// The item names of maps are shortened in the saved text (the record has no map member today,
// but the format has the step).
constexpr std::pair<std::string_view, std::string_view> kShortNames[] = {
    {"KeyValueOfintint", "KVOii"}, {"KeyValueOfintlong", "KVOil"}, {"KeyValueOfintInfiniteFloat", "KVOiIF"}};

// The search resumes behind the inserted text, so a replacement that contains the searched name is
// not replaced again. The searched name must not be empty, or the loop would never end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// True when the running version differs from the stored one; a stored text that is not a
// version counts as different.
bool VersionDiffers(const std::string& running, const std::string& stored) {
    try {
        return StringExtensions::CompareVersion(running, stored) != 0;
    } catch (const std::exception&) {
        return true;
    }
}

}  // namespace

std::optional<popshop::GameData>& GameDataManager::Cache() {
    static std::optional<popshop::GameData> cache;
    return cache;
}

// The reference points into the cache: ResetForTesting destroys the record behind it, while
// OverWriteGameData puts new contents into the same object. If loading throws, the cache stays
// empty and the next call tries again.
popshop::GameData& GameDataManager::GameData() {
    auto& cache = Cache();
    if (!cache) cache = LoadGameData();
    return *cache;
}

void GameDataManager::ResetForTesting() {
    Cache().reset();
    sale = -1;
    lastLoadState_ = LoadState::NoFile;
}

std::string GameDataManager::GameDataToString(popshop::GameData& data) {
    // Must come before the XML step, which would otherwise write the saved arrays without the
    // latest missions and orders.
    data.PreSerialize();
    // The XML (about 75 kB) is only a step on the way: one buffer serves every save.
    static std::string xml;
    GameDataToXml(data, xml);
    // No name in the table is part of another, as matching is case-sensitive, so the order of the
    // pairs does not matter.
    for (auto [longName, shortName] : kShortNames) ReplaceAll(xml, longName, shortName);
    return SaveCipher::Seal(xml);
}

popshop::GameData GameDataManager::StringToGameData(std::string_view text) {
    // Checked first, so that an oversized text is refused before any work is spent on opening and
    // parsing it.
    if (text.size() > kMaxSavedTextBytes) throw GameDataFormatError("the saved record is larger than any real one");
    std::string xml = SaveCipher::Open(text);
    for (auto [longName, shortName] : kShortNames) ReplaceAll(xml, shortName, longName);
    return XmlToGameData(xml);
}

popshop::GameData GameDataManager::CreateData() {
    auto data = popshop::GameData::Create();
    data.lastPlayedVersion = GameVersion();
    return data;
}

// A missing backup and an unreadable one both give nullopt; only the second leaves a warning.
std::optional<popshop::GameData> GameDataManager::ReadBackup() {
    if (!TobrinStorageManager::ExistsBackup(kFile, Const::GameDataTag)) return std::nullopt;
    try {
        return StringToGameData(TobrinStorageManager::LoadBackup(kFile, Const::GameDataTag));
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("The backup copy of the progress record is unreadable: ") + e.what());
        return std::nullopt;
    }
}

// The load state has no influence on the result: it is the backup if readable, otherwise a new
// record.
popshop::GameData GameDataManager::LoadGameDataBackup(LoadState) {
    auto backup = ReadBackup();
    return backup ? std::move(*backup) : CreateData();
}

popshop::GameData GameDataManager::LoadGameData() {
    LoadState state = LoadState::NoFile;
    std::optional<popshop::GameData> main;
    // The outer handler is there for a failing existence check, the inner one for a file that
    // exists but cannot be decoded. With no file, neither runs and the state stays NoFile.
    try {
        if (TobrinStorageManager::Exists(kFile, Const::GameDataTag)) {
            try {
                main = StringToGameData(TobrinStorageManager::Load<std::string>(kFile, Const::GameDataTag));
                state = LoadState::Succeeded;
            } catch (const std::exception& e) {
                engine::Log::Warning(std::string("The saved progress record is unreadable: ") + e.what());
                state = LoadState::DeserializeFailed;
            }
        }
    } catch (const StorageError& e) {
        engine::Log::Warning(std::string("The progress file is unreadable: ") + e.what());
        state = LoadState::ExistsClashed;
    }
    lastLoadState_ = state;

    // The backup is read on every load, also when the main copy is fine.
    std::optional<popshop::GameData> backup = ReadBackup();
    const bool mainFailed = state == LoadState::ExistsClashed || state == LoadState::DeserializeFailed;
    // Happens only when nothing readable is left, because the next save writes to the same main
    // file and would replace the damaged data.
    if (mainFailed && !backup) KeepDamagedFileAside();

    popshop::GameData chosen = CreateData();
    // The main copy wins unless the backup is at a higher stage: 5 against 6 takes the backup, 6
    // against 6 the main copy. The state is tested first because main is empty unless the load
    // succeeded.
    if (state == LoadState::Succeeded && !(backup && main->stage < backup->stage)) chosen = std::move(*main);
    else if (backup) chosen = std::move(*backup);
    // New records need this too, since CreateData leaves the recipes, tanks and pans empty.
    chosen.OnDeserialized();
    if (VersionDiffers(GameVersion(), chosen.lastPlayedVersion)) chosen.lastPlayedVersion = GameVersion();
    return chosen;
}

void GameDataManager::KeepDamagedFileAside() {
    const auto path = TobrinStorageManager::FilePath(kFile);
    const auto moved = engine::MoveAsideAsCorrupt(path);
    if (moved.status.ok())
        engine::Log::Error("The progress record and its backup are both unreadable; a new game starts and the "
                           "damaged file is kept as " + moved.movedTo.string());
    else
        engine::Log::Error("The progress record and its backup are both unreadable; a new game starts, and the "
                           "damaged file could not be kept aside: " + moved.status.message);
}

void GameDataManager::SaveGameData() { TrySaveGameData(); }

// Writes the same text to both copies, each in its own try, so a failure of one does not keep the
// other from being written. The result is true when at least one succeeded. With nothing cached
// yet, the record is loaded first.
bool GameDataManager::TrySaveGameData() {
    const std::string text = GameDataToString(GameData());
    bool written = false;
    try {
        TobrinStorageManager::Save<std::string>(kFile, Const::GameDataTag, text);
        written = true;
    } catch (const StorageError& e) {
        engine::Log::Error(std::string("Saving the progress record failed: ") + e.what());
    }
    try {
        TobrinStorageManager::SaveBackup(kFile, Const::GameDataTag, text);
        written = true;
    } catch (const StorageError& e) {
        engine::Log::Error(std::string("Saving the backup of the progress record failed: ") + e.what());
    }
    return written;
}

// Counts from 08:00 on 1 January 1970, so 08:00:10 that day gives 10 and earlier times are
// negative. A distance of 2.5 seconds gives 2, and 3.5 gives 4.
int64_t GameDataManager::GetTimeStamp(engine::DateTime dateTime) {
    const engine::DateTime origin(1970, 1, 1, 8, 0, 0);
    const double seconds = (dateTime - origin).TotalSeconds();
    return static_cast<int64_t>(std::nearbyint(seconds));  // the default rounding: halves to even
}

// Tells only that a copy is present, not that it can be decoded. A storage error on the main file
// counts as absent and leaves the answer to the backup.
bool GameDataManager::ExistsGameData() {
    try {
        if (TobrinStorageManager::Exists(kFile, Const::GameDataTag)) return true;
    } catch (const StorageError&) {
    }
    return TobrinStorageManager::ExistsBackup(kFile, Const::GameDataTag);
}

bool GameDataManager::OverWriteGameData(std::string_view text) {
    try {
        // The text is decoded completely before the assignment, so a failure leaves the cached
        // record as it was. Success changes memory only; the stored copies follow at the next
        // save.
        Cache() = StringToGameData(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace popshop
