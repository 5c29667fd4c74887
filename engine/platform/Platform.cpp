// Platform start-up order: data folder, settings, preference store.
#include "engine/platform/Platform.h"

#include <cstdlib>
#include <memory>
#include <system_error>

#include <fmt/format.h>

#include "engine/platform/DataFolder.h"
#include "engine/platform/DesktopHostServices.h"
#include "engine/base/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

// Start-up runs in dependency order: the folder and settings are resolved first, then the folder
// is installed and ensured, and last the preference store is opened inside it. Expected failures
// on the way reach the caller as PlatformError. Shutdown saves whichever store is current at that
// time.
std::optional<std::string> SettingsFromEnvironment() {
    const char* value = std::getenv("POPSHOP_SETTINGS");
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

std::filesystem::path ExecutableDirectory() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Where the link can't be read, the working directory stands in for the executable's folder.
    if (ec) return std::filesystem::current_path();
    return exe.parent_path();
}

std::filesystem::path DefaultResourceRoot() { return ExecutableDirectory() / "resources"; }

void StartPlatform(const PlatformOptions& options) {
    std::filesystem::path folder;
    try {
        folder = ResolveDataFolder(DataFolderSourcesFromEnvironment(options.dataDir));
        Settings::Use(LoadSettings({.resourceRoot = options.resourceRoot.empty() ? DefaultResourceRoot()
                                                                                   : options.resourceRoot,
                                    .environmentFile = SettingsFromEnvironment(),
                                    .argumentFile = options.settingsFile}));
    } catch (const std::runtime_error& e) {
        // Filesystem errors derive from std::runtime_error and are converted too; other exception
        // types pass through unchanged.
        throw PlatformError(e.what());
    }
    DataFolder::Use(folder);
    // Ensure takes no path, so the folder has to be installed by Use before this call.
    if (FileStatus status = DataFolder::Ensure(); !status.ok()) throw PlatformError(status.message);
    // The store reads its file while being constructed, so the folder must be settled by now.
    PlayerPrefs::Use(std::make_shared<PreferenceStore>(folder / kPreferencesFileName));
    // The cast gives null when another kind of host is installed, and that host is left alone.
    if (auto* desktop = dynamic_cast<DesktopHostServices*>(&Host())) desktop->SetHasWindow(options.hasWindow);
    Log::Info(fmt::format("data folder {}", folder.string()));
}

bool StopPlatform() { return PlayerPrefs::Save().ok(); }

}  // namespace engine
