// Desktop host: logs vibration and orientation requests, reads the boot clock, looks at the
// network interfaces, opens web links with xdg-open and copies shared pictures.
#include "engine/platform/DesktopHostServices.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Settings.h"

// Stands in for a phone's services on a desktop. Vibration, alerts and orientation requests end as
// log lines, while links and shared pictures have real effects. A link passes the web link and
// window checks before a child process gets it. A picture passes LiesInside, is read whole, and is
// written under a fresh name by CopyIntoPictures; ShareImage then reports the outcome through the
// message queue. Settings can override the network answer and the pictures folder.
extern char** environ;

namespace engine {
namespace {

constexpr const char* kNetworkSetting = "host.network";
constexpr const char* kPicturesSetting = "host.picturesDir";
// The text sent back to the game: "0" means success, as with a process exit code.
constexpr const char* kShareSuccess = "0";
constexpr const char* kShareFailure = "1";

// Treats an empty variable as unset, so callers only need to test whether there is a value.
std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
}

bool HasNetworkInterface() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* entry = list; entry && !found; entry = entry->ifa_next) {
        // Entries may come without an address, so that is tested before the family is read.
        // Loopback is skipped because it is up even on a machine with no network.
        if (!entry->ifa_addr || (entry->ifa_flags & IFF_UP) == 0 || (entry->ifa_flags & IFF_LOOPBACK) != 0) continue;
        const int family = entry->ifa_addr->sa_family;
        // Only IP addresses count; Linux also lists link-level entries for the same interfaces. A
        // match shows that an interface has an address, not that the internet answers.
        found = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return found;
}

// Collects children started earlier that have ended, so none is left as a zombie for long.
void ReapEndedChildren() {
    // -1 takes any ended child of this process, not just those started here. WNOHANG makes the
    // call return 0 while the rest still run, which ends the loop without waiting.
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

// argv must hold at least the program name. No shell is involved, so characters such as & in a
// link reach the program unchanged. True means that the program was started, not that it
// succeeded.
bool SpawnProgram(const std::vector<std::string>& argv) {
    ReapEndedChildren();
    std::vector<char*> args;
    // The pointers refer to the strings in argv, which outlive the call; the list has to end with
    // a null pointer.
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so errno is not consulted.
    const int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (error != 0) {
        Log::Warning(fmt::format("host: could not start {}: {}", argv[0], std::strerror(error)));
        return false;
    }
    return true;
}

// "$HOME/Pictures" (quotes removed, $HOME replaced) from a user-dirs.dirs line, when absolute.
std::optional<std::filesystem::path> PicturesEntry(const std::string& line, const std::optional<std::string>& home) {
    const std::string key = "XDG_PICTURES_DIR=";
    size_t start = line.find_first_not_of(" \t");
    // Comment lines and other keys fail this comparison and give nullopt.
    if (start == std::string::npos || line.compare(start, key.size(), key) != 0) return std::nullopt;
    std::string value = line.substr(start + key.size());
    while (!value.empty() && (value.back() == ' ' || value.back() == '\r')) value.pop_back();
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (value.rfind("$HOME", 0) == 0) {
        if (!home) return std::nullopt;
        // Skips the five characters of $HOME: with home /home/me, "$HOME/Photos" becomes
        // /home/me/Photos.
        value = *home + value.substr(5);
    }
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path.lexically_normal();
}

// True when `file` names a regular file below `folder` (links and ".." resolved first).
bool LiesInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code ec;
    const auto realFile = std::filesystem::weakly_canonical(file, ec);
    if (ec) return false;
    const auto realFolder = std::filesystem::weakly_canonical(folder, ec);
    if (ec) return false;
    // For folder /d, /d/shots/a.png gives shots/a.png, while /dx/a.png gives ../dx/a.png and is
    // refused; a plain text prefix test would have let it through.
    const auto relative = realFile.lexically_relative(realFolder);
    if (relative.empty() || *relative.begin() == ".." || relative.is_absolute()) return false;
    // Also turns away the folder itself, whose relative path is "." and which passes the checks
    // above.
    return std::filesystem::is_regular_file(realFile, ec);
}

// Writes the bytes to a new file; false when the name is taken or the write fails.
bool WriteNewFile(const std::filesystem::path& path, const std::string& bytes, int& error) {
    // O_EXCL makes the open fail with EEXIST when the name is taken, so no existing picture is
    // overwritten. CopyIntoPictures relies on that code to try the next name.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno;
        return false;
    }
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = errno;
            ::close(fd);
            ::unlink(path.c_str());
            return false;
        }
        written += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) {
        // Saved before unlink() can change errno; the file is removed because its content may be
        // incomplete.
        error = errno;
        ::unlink(path.c_str());
        return false;
    }
    return true;
}

}  // namespace

DeviceOrientation DesktopHostServices::Orientation() const {
    // A square window counts as landscape.
    return height_ > width_ ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
}

void DesktopHostServices::ForceOrientation(DeviceOrientation orientation) {
    Log::Info(fmt::format("host: turn the screen to {} (a desktop window stays as it is)",
                                   ToString(orientation)));
}

int64_t DesktopHostServices::UptimeMilliseconds() const {
    timespec now{};
    // CLOCK_BOOTTIME keeps counting while the machine is suspended and does not jump when the wall
    // clock is set.
    clock_gettime(CLOCK_BOOTTIME, &now);
    // Whole milliseconds, rounded down: 12 s and 345,678,901 ns give 12,345.
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

void DesktopHostServices::ShowAlert(const std::string& title, const std::string& message) {
    Log::Warning(fmt::format("host alert: {}: {}", title, message));
}

bool DesktopHostServices::IsNetworkReachable() const {
    // Read on every call, so a changed setting counts at once. "online" and "offline" answer
    // without looking at the interfaces; an unknown value is logged and handled as auto.
    const std::string mode = Settings::Current().GetString(kNetworkSetting, "auto");
    if (mode == "online") return true;
    if (mode == "offline") return false;
    if (mode != "auto") Log::Warning(fmt::format("settings: \"{}\" is auto, online or offline; using auto", kNetworkSetting));
    return HasNetworkInterface();
}

void DesktopHostServices::OpenUrl(const std::string& url) {
    if (!IsWebLink(url)) {
        Log::Warning(fmt::format("host: only http and https links are opened, not \"{}\"", url));
        return;
    }
    if (!hasWindow_) {
        Log::Info(fmt::format("host: no window, so the link {} is not opened", url));
        return;
    }
    Log::Info(fmt::format("host: opening {}", url));
    const std::vector<std::string> argv{"xdg-open", url};
    // A launcher, when set, takes the place of the real process start and receives the same
    // arguments.
    if (launcher_) launcher_(argv);
    else SpawnProgram(argv);
}

PicturesFolderSources DesktopHostServices::PicturesFolderSourcesFromEnvironment() {
    PicturesFolderSources sources;
    const std::string setting = Settings::Current().GetString(kPicturesSetting, "");
    if (!setting.empty()) sources.setting = setting;
    sources.xdgConfigHome = Environment("XDG_CONFIG_HOME");
    sources.home = Environment("HOME");
    return sources;
}

std::filesystem::path DesktopHostServices::PicturesFolder(const PicturesFolderSources& sources) {
    // The setting wins outright; user-dirs.dirs is not read then.
    if (sources.setting) return std::filesystem::absolute(*sources.setting).lexically_normal();
    std::optional<std::filesystem::path> config;
    // A relative XDG_CONFIG_HOME is passed over in favour of .config in the home folder.
    if (sources.xdgConfigHome && std::filesystem::path(*sources.xdgConfigHome).is_absolute())
        config = std::filesystem::path(*sources.xdgConfigHome);
    else if (sources.home)
        config = std::filesystem::path(*sources.home) / ".config";
    if (config) {
        std::ifstream dirs(*config / "user-dirs.dirs");
        std::optional<std::filesystem::path> found;
        // Reads to the end instead of stopping at the first match, so the last valid entry wins,
        // as with repeated assignments in a shell file.
        for (std::string line; std::getline(dirs, line);)
            if (auto entry = PicturesEntry(line, sources.home)) found = entry;
        if (found) return *found;
    }
    // Without a home folder this becomes /tmp/Pictures.
    return std::filesystem::path(sources.home.value_or("/tmp")) / "Pictures";
}

bool DesktopHostServices::CopyIntoPictures(const std::filesystem::path& picture) const {
    // Read in full before anything is created, so an unreadable picture leaves no empty copy
    // behind.
    FileContents contents = ReadWholeFile(picture);
    if (!contents.status.ok()) {
        Log::Warning("host: cannot share the picture: " + contents.status.message);
        return false;
    }
    const std::filesystem::path folder = PicturesFolder(PicturesFolderSourcesFromEnvironment());
    std::error_code ec;
    // The result is not checked here: if the folder is missing, WriteNewFile fails and its error
    // is logged.
    std::filesystem::create_directories(folder, ec);
    const DateTime now = localNow_ ? localNow_() : DateTime::SystemUtcNow().ToLocalTime();
    const std::string stem = "popshop-" + now.ToString("yyyyMMdd-HHmmss");
    for (int copy = 1; copy < 1000; ++copy) {
        // The first copy has no number and the second gets -2, up to -999.
        const std::string name = copy == 1 ? stem + ".png" : fmt::format("{}-{}.png", stem, copy);
        int error = 0;
        if (WriteNewFile(folder / name, contents.bytes, error)) {
            Log::Info(fmt::format("host: picture shared as {}", (folder / name).string()));
            return true;
        }
        // Only a taken name is worth another try; any other error would meet the next name as
        // well.
        if (error != EEXIST) {
            Log::Warning(fmt::format("host: cannot write {}: {}", (folder / name).string(), std::strerror(error)));
            return false;
        }
    }
    Log::Warning("host: every picture name for this second is taken in " + folder.string());
    return false;
}

void DesktopHostServices::ShareImage(const ShareRequest& request) {
    bool shared = false;
    std::filesystem::path dataFolder;
    // Path() throws while no folder is chosen. dataFolder then stays empty and the request is
    // refused below.
    try {
        dataFolder = DataFolder::Path();
    } catch (const std::logic_error&) {
    }
    if (request.imagePath.empty() || dataFolder.empty() || !LiesInside(request.imagePath, dataFolder)) {
        Log::Warning(fmt::format("host: only pictures in the data folder are shared, not \"{}\"", request.imagePath));
    } else {
        shared = CopyIntoPictures(request.imagePath);
    }
    // Refused and failed requests are answered too, so the game is not left waiting. No reply goes
    // out when the request names no object or no runtime is current.
    if (!request.replyObject.empty() && Runtime::TryCurrent())
        MessageQueue::Send(request.replyObject, request.replyMethod, shared ? kShareSuccess : kShareFailure);
}

void DesktopHostServices::SetScreenSize(int width, int height) {
    // Orientation() compares these two values.
    width_ = width;
    height_ = height;
}

void DesktopHostServices::DoVibrate(int64_t milliseconds, int amplitude) {
    // The default amplitude is a marker rather than a strength, so it is left out of the log line.
    if (amplitude == kDefaultAmplitude) {
        Log::Info(fmt::format("host: vibrate {} ms", milliseconds));
    } else {
        Log::Info(fmt::format("host: vibrate {} ms at amplitude {}", milliseconds, amplitude));
    }
}

void DesktopHostServices::DoVibratePattern(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                                           int repeat) {
    // fmt/ranges prints timings with its own brackets, while the joined amplitudes need the ones
    // in the format string.
    Log::Info(fmt::format("host: vibrate pattern {} ms, amplitudes [{}], repeat {}", timings,
                                   fmt::join(amplitudes, ", "), repeat));
}

void DesktopHostServices::DoPlayHapticEffect(HapticEffect effect) {
    Log::Info(fmt::format("host: vibrate effect {}", ToString(effect)));
}

void DesktopHostServices::DoCancelVibration() { Log::Info("host: cancel vibration"); }

}  // namespace engine
