// The tagged file store: small typed values (bool, float, string) under tags in a few named JSON
// files of the data folder, each read once per run into a cached entry list and rewritten whole
// (atomically) on every change; plus single-entry backups of text values in the preference store
// under "<file>?tag=<tag>". Main thread only.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"

namespace popshop {

enum class TobrinStorageFilename { Main_Data = 0, Settings_Data = 1, Wallet_Data = 2, Purchaser_Data = 3 };

const char* ToString(TobrinStorageFilename file);

// A store failure: an unreadable or unparsable file, a missing tag or a bad value, or a failed
// write (whose file status tells, for instance, a full disk).
struct StorageError : std::runtime_error {
    StorageError(const std::string& message, engine::FileStatus fileStatus = {})
        : std::runtime_error(message), status(std::move(fileStatus)) {}
    engine::FileStatus status;
};

class TobrinStorageManager {
public:
    static inline const std::string FileExtension = ".tobrin";

    struct DataSet {
        std::string tag;
        std::string data;  // JSON text {"target":[value]}
    };

    // Replaces or appends the entry, then rewrites the whole file; StorageError when the file
    // cannot be read or written (the cached list keeps the change either way).
    template <class T>
    static void Save(TobrinStorageFilename file, const std::string& tag, const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) SaveData(file, tag, WrapText(value));
        else SaveData(file, tag, WrapValue(nlohmann::ordered_json(value)));
    }
    // The value of the first entry with the tag; StorageError when it is missing or not a T.
    template <class T>
    static T Load(TobrinStorageFilename file, const std::string& tag) {
        const nlohmann::ordered_json value = LoadValue(file, tag);
        try {
            return value.get<T>();
        } catch (const nlohmann::json::exception&) {
            throw StorageError(std::string(ToString(file)) + ": the value under \"" + tag + "\" has another type");
        }
    }
    template <class T>
    static T LoadOrDefault(TobrinStorageFilename file, const std::string& tag, const T& defaultValue) {
        return Exists(file, tag) ? Load<T>(file, tag) : defaultValue;
    }

    // Whether the file holds the tag (reading the file on first use). A damaged Main_Data (or
    // any file but Settings_Data) is a StorageError the first time; later calls find no entries.
    static bool Exists(TobrinStorageFilename file, const std::string& tag);
    // Whether the file exists on disk.
    static bool Exists(TobrinStorageFilename file);
    static void Remove(TobrinStorageFilename file, const std::string& tag);
    static void Reset();

    // Preference-store copies of a text value; SaveBackup flushes the preference store and
    // throws StorageError when that fails.
    static std::string BackupKey(TobrinStorageFilename file, const std::string& tag);
    static void SaveBackup(TobrinStorageFilename file, const std::string& tag, const std::string& value);
    static bool ExistsBackup(TobrinStorageFilename file, const std::string& tag);
    static std::string LoadBackup(TobrinStorageFilename file, const std::string& tag);
    // Save<string> with its failure ignored, then SaveBackup, whose failure reaches the caller.
    static void SaveAndBackup(TobrinStorageFilename file, const std::string& tag, const std::string& value);

    static std::string LoadRawString(TobrinStorageFilename file);
    static void SaveRawString(TobrinStorageFilename file, const std::string& text);

    // For callers of saves: a full disk shows the host's alert (title: the failure's message,
    // text: the message source's result); any other failure is thrown again.
    static void IsDiskFull(const StorageError& failure, const std::function<std::string()>& messageSource);

    static std::filesystem::path FilePath(TobrinStorageFilename file);
    // The exact file body for an entry list, and its reverse (std::exception for a body that is
    // not an entry list).
    static std::string SerializeEntries(const std::vector<DataSet>& entries);
    static std::vector<DataSet> ParseEntries(const std::string& text);
    // The value inside an entry's data text; StorageError when it holds none.
    static nlohmann::ordered_json UnwrapValue(const std::string& data, const std::string& what);
    // An entry's data text for a value: {"target":[value]}.
    static std::string WrapValue(const nlohmann::ordered_json& value);
    // WrapValue of a text, without first copying the text into a JSON value.
    static std::string WrapText(std::string_view text);

private:
    static void SaveData(TobrinStorageFilename file, const std::string& tag, std::string data);
    static nlohmann::ordered_json LoadValue(TobrinStorageFilename file, const std::string& tag);
    static std::vector<DataSet>& Entries(TobrinStorageFilename file);
    static void WriteEntries(TobrinStorageFilename file);
};

}  // namespace popshop
