// Start and stop of the platform layer for the app: picks and creates the data folder, reads
// the settings, opens the preference store in the data folder; on stop saves the preferences.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

struct PlatformError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PlatformOptions {
    std::optional<std::string> dataDir;       // --data-dir
    std::optional<std::string> settingsFile;  // --settings
    std::filesystem::path resourceRoot;       // empty: DefaultResourceRoot()
    bool hasWindow = false;                   // the desktop host opens web links only with a window
};

// The preference store's file name inside the data folder.
inline constexpr const char* kPreferencesFileName = "preferences.json";

// Throws PlatformError with a message for the player when the data folder cannot be found or
// created or a settings file is missing or malformed. Reads $POPSHOP_SETTINGS.
void StartPlatform(const PlatformOptions& options);
// Saves the preferences; returns false (and logs why) when that failed.
bool StopPlatform();

// The folder holding the running executable, and the resource root beside it.
std::filesystem::path ExecutableDirectory();
std::filesystem::path DefaultResourceRoot();

}  // namespace engine
