// Data folder resolution and the process-wide choice.
#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Works out where the data folder is and remembers the choice for the whole process. The
// environment is first gathered into a DataFolderSources, ResolveDataFolder picks a path from it,
// and DataFolder::Use stores one. Use has to come before Path and Ensure, since both throw while
// nothing is stored.
constexpr const char* kGameFolder = "popshop";

// Keeps "unset" (nullopt) apart from "set but empty", so the callers test for both.
std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::optional<std::string> AccountHome() {
    std::vector<char> buffer(16 * 1024);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 with a null result when the account has no entry. The strings it finds
    // live in buffer, hence the copy on return.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr || *found->pw_dir == '\0') {
        return std::nullopt;
    }
    return std::string(found->pw_dir);
}

std::optional<std::filesystem::path>& Chosen() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

}  // namespace

DataFolderSources DataFolderSourcesFromEnvironment(std::optional<std::string> dataDirArgument) {
    DataFolderSources sources;
    sources.dataDirArgument = std::move(dataDirArgument);
    sources.xdgDataHome = Environment("XDG_DATA_HOME");
    sources.home = Environment("HOME");
    if (!sources.home || sources.home->empty()) sources.home = AccountHome();
    return sources;
}

std::filesystem::path ResolveDataFolder(const DataFolderSources& sources) {
    if (sources.dataDirArgument) {
        // An empty argument is an error rather than a reason to fall through to the next source.
        if (sources.dataDirArgument->empty()) throw DataFolderError("the data folder given with --data-dir is empty");
        // A relative argument counts from the current directory: "a/../saves" given in /work
        // becomes /work/saves.
        return std::filesystem::absolute(*sources.dataDirArgument).lexically_normal();
    }
    if (sources.xdgDataHome && !sources.xdgDataHome->empty()) {
        std::filesystem::path xdg(*sources.xdgDataHome);
        if (xdg.is_absolute()) return (xdg / kGameFolder).lexically_normal();
        Log::Warning("XDG_DATA_HOME is not an absolute path; ignoring it");
    }
    if (sources.home && !sources.home->empty()) {
        std::filesystem::path home(*sources.home);
        return (std::filesystem::absolute(home) / ".local" / "share" / kGameFolder).lexically_normal();
    }
    throw DataFolderError("no data folder: give --data-dir, or set XDG_DATA_HOME or HOME");
}

void DataFolder::Use(std::filesystem::path folder) { Chosen() = std::move(folder); }

const std::filesystem::path& DataFolder::Path() {
    if (!Chosen()) throw std::logic_error("the data folder is used before it was chosen");
    return *Chosen();
}

FileStatus DataFolder::Ensure() {
    std::error_code ec;
    // An existing folder is not an error, so repeated calls do no harm.
    std::filesystem::create_directories(Path(), ec);
    if (ec) {
        return FileStatus::Failure(ec.value(), "could not create the data folder " + Path().string() + ": " +
                                                   ec.message());
    }
    return FileStatus::Ok();
}

}  // namespace engine
