// The host on a desktop: there is no vibrator, so vibration requests are logged; the screen is
// the game's window (the window code reports its size), portrait when taller than wide.
// A network counts as reachable while some interface other than loopback is up with an address,
// unless the setting "host.network" says "online" or "offline". Web links open in the browser
// through xdg-open (the link is its one argument, no shell), never in a run without a window.
// Sharing a picture copies it into the pictures folder as popshop-YYYYMMDD-HHMMSS.png.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/platform/HostServices.h"

namespace engine {

// Where the pictures folder may come from, in order of precedence.
struct PicturesFolderSources {
    std::optional<std::string> setting;        // "host.picturesDir"
    std::optional<std::string> xdgConfigHome;  // $XDG_CONFIG_HOME, holding user-dirs.dirs
    std::optional<std::string> home;           // $HOME
};

class DesktopHostServices : public HostServices {
public:
    static constexpr int kApiLevel = 29;  // a current phone: predefined effects are available

    int ApiLevel() const override { return kApiLevel; }
    bool HasVibrator() const override { return false; }

    float ScreenWidthPixels() const override { return static_cast<float>(width_); }
    float ScreenHeightPixels() const override { return static_cast<float>(height_); }
    // One point is one pixel on a desktop.
    float ScreenWidthPoints() const override { return ScreenWidthPixels(); }
    float ScreenHeightPoints() const override { return ScreenHeightPixels(); }
    DeviceOrientation Orientation() const override;
    void ForceOrientation(DeviceOrientation orientation) override;

    int64_t UptimeMilliseconds() const override;
    void ShowAlert(const std::string& title, const std::string& message) override;

    bool IsNetworkReachable() const override;
    void OpenUrl(const std::string& url) override;
    // Takes only a file inside the data folder; the answer is posted at once.
    void ShareImage(const ShareRequest& request) override;

    // Called by the window code whenever the window's size changes.
    void SetScreenSize(int width, int height);
    // A host without a window opens no links (the default, so tests never start a browser).
    void SetHasWindow(bool hasWindow) { hasWindow_ = hasWindow; }

    // Starts a program with these arguments (argv[0] is looked up in PATH); false when it could
    // not be started. Tests replace it.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    void SetLauncher(Launcher launcher) { launcher_ = std::move(launcher); }
    // The local time the shared picture's name is made from; tests replace it.
    void SetLocalClock(std::function<DateTime()> localNow) { localNow_ = std::move(localNow); }

    // The folder shared pictures are copied into, for these sources.
    static std::filesystem::path PicturesFolder(const PicturesFolderSources& sources);
    static PicturesFolderSources PicturesFolderSourcesFromEnvironment();

protected:
    void DoVibrate(int64_t milliseconds, int amplitude) override;
    void DoVibratePattern(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                          int repeat) override;
    void DoPlayHapticEffect(HapticEffect effect) override;
    void DoCancelVibration() override;

private:
    // True when the picture was copied; logs why not.
    bool CopyIntoPictures(const std::filesystem::path& picture) const;

    int width_ = 540;
    int height_ = 960;
    bool hasWindow_ = false;
    Launcher launcher_;
    std::function<DateTime()> localNow_;
};

}  // namespace engine
