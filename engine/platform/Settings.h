// Keys and tunables from the settings file: resources/settings.json beside the executable,
// overlaid by the file in $POPSHOP_SETTINGS and then by --settings FILE (a later file's keys
// win; objects merge key by key). Nested keys are read with dots: "ntp.primaryHost".
// Values are never logged: some are secrets.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Settings {
public:
    Settings();  // no keys: every getter returns its default

    // Throws SettingsError for text that is not a JSON object; the message names `source` and
    // the line and column, never the content.
    static Settings FromJsonText(std::string_view text, const std::string& source);
    static Settings FromFile(const std::filesystem::path& file);

    // Keys of `other` replace this one's.
    void Overlay(const Settings& other);

    bool Has(std::string_view key) const;
    // The value under the key, or the default when missing; a value of another type also gives
    // the default, with a warning that names the key.
    std::string GetString(std::string_view key, const std::string& defaultValue) const;
    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;

    // The process-wide settings (empty until the platform starts or a test installs some).
    static const Settings& Current();
    static void Use(Settings settings);

private:
    const nlohmann::json* Find(std::string_view key) const;
    void WarnType(std::string_view key, const char* wanted) const;

    nlohmann::json root_;
};

// Where the settings come from, lowest precedence first.
struct SettingsSources {
    std::filesystem::path resourceRoot;          // holds the built-in settings.json
    std::optional<std::string> environmentFile;  // $POPSHOP_SETTINGS
    std::optional<std::string> argumentFile;     // --settings
};

struct SettingsFile {
    std::filesystem::path path;
    bool required;  // a file the player named must exist; the built-in one may be absent
};
// The files to read, lowest precedence first.
std::vector<SettingsFile> SettingsFilesInOrder(const SettingsSources& sources);
// Reads and overlays them; throws SettingsError for a missing named file or a malformed one.
Settings LoadSettings(const SettingsSources& sources);

}  // namespace engine
