// The preference store: small int, float and string values by key, kept in one JSON file in the
// data folder. Values set are visible at once; Save writes the file atomically. A damaged file
// is moved aside as "*.corrupt" and reported, never silently wiped. Main thread only.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/platform/AtomicFile.h"

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;

class PreferenceStore {
public:
    // A store that lives in memory only (tests, tools); Save succeeds without writing.
    PreferenceStore() = default;
    // A store backed by `file`, read now. A missing file is an empty store.
    explicit PreferenceStore(std::filesystem::path file);

    // A key holds one value of one type; setting another type replaces it. Keys and string
    // values must be valid UTF-8 (std::invalid_argument otherwise).
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    // The value under the key, or the default when it is missing or holds another type.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file when something changed since the last save. Failures are logged and
    // returned; the values stay in memory and a later Save tries again.
    FileStatus Save();

    // The file body Save writes for the values held now.
    std::string Serialize() const;

    const std::filesystem::path& File() const { return file_; }
    bool HasUnsavedChanges() const { return dirty_; }

private:
    void Load();
    void Set(const std::string& key, PreferenceValue value);

    std::filesystem::path file_;
    std::map<std::string, PreferenceValue> values_;
    bool dirty_ = false;
    // Set when the file could be neither read nor moved aside: writing would destroy it.
    std::string writeBlockedReason_;
};

}  // namespace engine
