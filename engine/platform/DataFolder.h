// The data folder that holds saves and preferences: --data-dir when given, else
// $XDG_DATA_HOME/popshop, else ~/.local/share/popshop. Created on demand.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/platform/AtomicFile.h"

namespace engine {

struct DataFolderError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where the folder may come from, in order of precedence.
struct DataFolderSources {
    std::optional<std::string> dataDirArgument;  // --data-dir
    std::optional<std::string> xdgDataHome;      // $XDG_DATA_HOME
    std::optional<std::string> home;             // $HOME, else the account's home folder
};

// The sources as this process sees them.
DataFolderSources DataFolderSourcesFromEnvironment(std::optional<std::string> dataDirArgument);

// The folder for these sources, made absolute. Throws DataFolderError for an empty --data-dir
// or when no home folder is known. A relative $XDG_DATA_HOME is ignored, as the XDG rules say.
std::filesystem::path ResolveDataFolder(const DataFolderSources& sources);

// The process-wide data folder (the game's persistent data path).
class DataFolder {
public:
    static void Use(std::filesystem::path folder);
    // Throws std::logic_error when no folder was chosen yet.
    static const std::filesystem::path& Path();
    // Creates the folder (and its parents) when missing.
    static FileStatus Ensure();
};

}  // namespace engine
