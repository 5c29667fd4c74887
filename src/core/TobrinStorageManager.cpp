/*
 * Keeps tagged text entries in one JSON file per store, plus backup copies in PlayerPrefs. The
 * first access to a store parses its file into a process-wide cache; later lookups and changes
 * work on that list, and each change rewrites the whole file atomically. Values are wrapped twice:
 * a value becomes the single element of a "target" array, and that JSON text is then the "data"
 * string of an entry in the file's own "target" array. The raw-string calls go straight to the
 * file and bypass the cache.
 */
#include "core/TobrinStorageManager.h"

#include <algorithm>

#include "engine/base/JsonText.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/HostServices.h"
#include "engine/platform/PlayerPrefs.h"

namespace popshop {

namespace {

using Json = nlohmann::ordered_json;

// A function-local static is built on first use, so it works even when called during static
// initialisation of other code.
std::map<std::string, std::vector<TobrinStorageManager::DataSet>>& Cache() {
    static std::map<std::string, std::vector<TobrinStorageManager::DataSet>> cache;
    return cache;
}

// The saved record is about 100 kB of Base64 written on every change: strings are copied by the
// engine's fast path where the library would escape them char by char.
void AppendJsonString(std::string& out, std::string_view text) {
    engine::AppendJsonString(out, text, engine::InvalidUtf8::Replace);
}

}  // namespace

// Builds a separate list and throws on the first malformed entry, so a damaged file never gives a
// partial result. Json::parse and a tag or data of the wrong type throw as well.
std::vector<TobrinStorageManager::DataSet> TobrinStorageManager::ParseEntries(const std::string& text) {
    const Json root = Json::parse(text);
    if (!root.is_object() || !root.contains("target") || !root["target"].is_array())
        throw std::runtime_error("the file is not an entry list");
    std::vector<TobrinStorageManager::DataSet> entries;
    for (const auto& item : root["target"]) {
        if (!item.is_object()) throw std::runtime_error("an entry is not an object");
        TobrinStorageManager::DataSet entry;
        // A missing or null field leaves the entry's default instead of failing the whole file.
        if (auto tag = item.find("tag"); tag != item.end() && !tag->is_null()) entry.tag = tag->get<std::string>();
        if (auto data = item.find("data"); data != item.end() && !data->is_null()) entry.data = data->get<std::string>();
        entries.push_back(std::move(entry));
    }
    return entries;
}


// The name is the file's stem, the cache key and the start of the backup key, so changing one
// would cut existing saves off from the code.
const char* ToString(TobrinStorageFilename file) {
    switch (file) {
        case TobrinStorageFilename::Main_Data: return "Main_Data";
        case TobrinStorageFilename::Settings_Data: return "Settings_Data";
        case TobrinStorageFilename::Wallet_Data: return "Wallet_Data";
        case TobrinStorageFilename::Purchaser_Data: return "Purchaser_Data";
    }
    // Reached only by a number cast to the enum that matches none of the four stores.
    throw std::out_of_range("file: " + std::to_string(static_cast<int>(file)) + " is not a store file");
}

std::filesystem::path TobrinStorageManager::FilePath(TobrinStorageFilename file) {
    return engine::DataFolder::Path() / (std::string(ToString(file)) + FileExtension);
}

std::string TobrinStorageManager::SerializeEntries(const std::vector<DataSet>& entries) {
    size_t size = 16;
    // Room for one allocation in the usual case: an eighth extra for escaped characters, and 24
    // for the 21 characters of keys, quotes, braces and comma. Heavier escaping only makes the
    // string grow.
    for (const auto& entry : entries) size += entry.tag.size() + entry.data.size() * 9 / 8 + 24;
    std::string out;
    out.reserve(size);
    out += "{\"target\":[";
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) out += ',';
        out += "{\"tag\":";
        AppendJsonString(out, entries[i].tag);
        out += ",\"data\":";
        AppendJsonString(out, entries[i].data);
        out += '}';
    }
    out += "]}";
    return out;
}

// Strings take the fast path of WrapText; other values are dumped compactly. The number 5 becomes
// {"target":[5]}.
std::string TobrinStorageManager::WrapValue(const Json& value) {
    if (value.is_string()) return WrapText(value.get_ref<const std::string&>());
    // The replace handler substitutes invalid UTF-8, where the default handler would throw and
    // lose the save.
    return "{\"target\":[" + value.dump(-1, ' ', false, Json::error_handler_t::replace) + "]}";
}

std::string TobrinStorageManager::WrapText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 24);
    out += "{\"target\":[";
    AppendJsonString(out, text);
    out += "]}";
    return out;
}

// The reference points into a std::map, so loading another store does not invalidate it; Reset
// does.
std::vector<TobrinStorageManager::DataSet>& TobrinStorageManager::Entries(TobrinStorageFilename file) {
    const std::string key = ToString(file);
    auto& cache = Cache();
    if (auto found = cache.find(key); found != cache.end()) return found->second;

    const auto path = FilePath(file);
    std::vector<DataSet> entries;
    std::string failure;
    std::error_code error;
    // A file that does not exist is no failure: the store starts with an empty list.
    if (std::filesystem::exists(path, error)) {
        auto contents = engine::ReadWholeFile(path);
        if (!contents.status.ok()) {
            failure = contents.status.message;
        } else {
            try {
                entries = ParseEntries(contents.bytes);
            } catch (const std::exception& e) {
                failure = path.string() + " is damaged: " + e.what();
            }
        }
    }
    // A failed read caches an empty list: the file is not read again this run, and the next
    // save replaces it with what was saved since.
    auto& cached = cache[key];
    if (!failure.empty()) {
        cached.clear();
        // Damaged settings quietly start empty. For the other stores the caller is told, but only
        // once, since the next call finds the cached empty list.
        if (file != TobrinStorageFilename::Settings_Data) throw StorageError(failure);
        return cached;
    }
    cached = std::move(entries);
    return cached;
}

// The cache is changed before this runs, so after a failed write memory is ahead of the file until
// a later write succeeds.
void TobrinStorageManager::WriteEntries(TobrinStorageFilename file) {
    const auto status = engine::WriteFileAtomically(FilePath(file), SerializeEntries(Entries(file)));
    // The status travels with the error so that IsDiskFull can recognise a full disk.
    if (!status.ok()) throw StorageError(status.message, status);
}

void TobrinStorageManager::SaveData(TobrinStorageFilename file, const std::string& tag, std::string data) {
    auto& entries = Entries(file);
    bool replaced = false;
    for (auto& entry : entries) {
        if (entry.tag == tag) {
            entry.data = std::move(data);
            replaced = true;
            break;
        }
    }
    // A new tag goes to the end; a replaced one keeps its position in the file.
    if (!replaced) entries.push_back({tag, std::move(data)});
    WriteEntries(file);
}

// Takes the first element of the wrapper. Unparsable text, a wrong shape and an empty array all
// end in the same StorageError, with what naming the source.
Json TobrinStorageManager::UnwrapValue(const std::string& data, const std::string& what) {
    try {
        const Json wrapped = Json::parse(data);
        if (wrapped.is_object() && wrapped.contains("target") && wrapped["target"].is_array() &&
            !wrapped["target"].empty())
            return wrapped["target"][0];
    } catch (const Json::exception&) {
    }
    throw StorageError(what + " holds no value");
}

// The first entry with the tag is used, the same one SaveData replaces.
Json TobrinStorageManager::LoadValue(TobrinStorageFilename file, const std::string& tag) {
    for (const auto& entry : Entries(file))
        if (entry.tag == tag) return UnwrapValue(entry.data, std::string(ToString(file)) + ": the entry \"" + tag + "\"");
    throw StorageError(std::string(ToString(file)) + " has no entry \"" + tag + "\"");
}

// Goes through the cache, so the first access to a damaged store can throw here, whereas the
// overload without a tag only looks for the file on disk.
bool TobrinStorageManager::Exists(TobrinStorageFilename file, const std::string& tag) {
    for (const auto& entry : Entries(file))
        if (entry.tag == tag) return true;
    return false;
}

bool TobrinStorageManager::Exists(TobrinStorageFilename file) {
    std::error_code error;
    return std::filesystem::exists(FilePath(file), error);
}

void TobrinStorageManager::Remove(TobrinStorageFilename file, const std::string& tag) {
    auto& entries = Entries(file);
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->tag == tag) {
            // Erasing invalidates the iterator, so the loop must not continue. An unknown tag
            // changes nothing and causes no write.
            entries.erase(it);
            WriteEntries(file);
            return;
        }
    }
}

// Forgets the lists without touching the files; the next access reads them again. References from
// Entries are dead after this.
void TobrinStorageManager::Reset() { Cache().clear(); }

std::string TobrinStorageManager::BackupKey(TobrinStorageFilename file, const std::string& tag) {
    // For example "Main_Data?tag=abc", so equal tags in different stores do not collide.
    return std::string(ToString(file)) + "?tag=" + tag;
}

void TobrinStorageManager::SaveBackup(TobrinStorageFilename file, const std::string& tag, const std::string& value) {
    engine::PlayerPrefs::SetString(BackupKey(file, tag), value);
    const auto status = engine::PlayerPrefs::Save();
    if (!status.ok()) throw StorageError(status.message, status);
}

bool TobrinStorageManager::ExistsBackup(TobrinStorageFilename file, const std::string& tag) {
    return engine::PlayerPrefs::HasKey(BackupKey(file, tag));
}

std::string TobrinStorageManager::LoadBackup(TobrinStorageFilename file, const std::string& tag) {
    return engine::PlayerPrefs::GetString(BackupKey(file, tag));
}

// A StorageError from the file is passed over so that the backup is still written; one from the
// backup reaches the caller.
void TobrinStorageManager::SaveAndBackup(TobrinStorageFilename file, const std::string& tag, const std::string& value) {
    try {
        Save<std::string>(file, tag, value);
    } catch (const StorageError&) {
    }
    SaveBackup(file, tag, value);
}

std::string TobrinStorageManager::LoadRawString(TobrinStorageFilename file) {
    auto contents = engine::ReadWholeFile(FilePath(file));
    if (!contents.status.ok()) throw StorageError(contents.status.message, contents.status);
    return std::move(contents.bytes);
}

// Cached entries do not see this text, and the next SaveData would write the old list over it, so
// Reset has to come between this and any entry access.
void TobrinStorageManager::SaveRawString(TobrinStorageFilename file, const std::string& text) {
    const auto status = engine::WriteFileAtomically(FilePath(file), text);
    if (!status.ok()) throw StorageError(status.message, status);
}

// Handles a failure rather than answering a question: a full disk is shown to the player and
// execution goes on, while any other failure is thrown again.
void TobrinStorageManager::IsDiskFull(const StorageError& failure, const std::function<std::string()>& messageSource) {
    // The message is built only when it is shown, and an empty messageSource gives an empty text.
    if (!failure.status.IsDiskFull()) throw failure;
    // The host's alert, as NativeUtils::ShowAlert shows it (core sits below the services).
    engine::Host().ShowAlert(failure.what(), messageSource ? messageSource() : std::string());
}

}  // namespace popshop
