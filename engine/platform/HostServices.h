// What the game asks of the device it runs on: the vibrator, the screen's size and orientation,
// the uptime clock, alerts, whether a network is reachable, web links and sharing a picture.
// One process-wide host, replaceable by tests.
//
// The vibration calls check their arguments here, before any host sees them, the way a phone's
// vibrator refuses them: durations are positive, amplitudes 1..255 or kDefaultAmplitude (0 in a
// pattern means a pause), a pattern's amplitudes match its timings, and repeat is -1 or an index.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The device's orientation, numbered as the engine reports it.
enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};

// The vibrator's built-in short effects.
enum class HapticEffect { Click, DoubleClick, HeavyClick, Tick };

// A picture to share. The host answers later with a message of one text to replyObject's
// replyMethod (see MessageQueue): "0" when the picture was shared, anything else when not.
struct ShareRequest {
    bool firstNetwork = true;  // which of the host's two networks: the first, or the second
    std::string message;
    std::string imagePath;
    std::string replyObject;
    std::string replyMethod;

    bool operator==(const ShareRequest&) const = default;
};

class HostServices {
public:
    static constexpr int kDefaultAmplitude = -1;

    virtual ~HostServices() = default;

    // The host platform's level: predefined effects need 29 or more, amplitudes 26 or more.
    virtual int ApiLevel() const = 0;
    virtual bool HasVibrator() const = 0;

    // One pulse of `milliseconds` (> 0).
    void Vibrate(int64_t milliseconds, int amplitude = kDefaultAmplitude);
    // Alternating off/on durations in ms, starting with a pause; `amplitudes` empty (on at the
    // default amplitude, off otherwise) or one per timing. `repeat` is the index to loop from,
    // -1 for once.
    void VibratePattern(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes = {},
                        int repeat = -1);
    void PlayHapticEffect(HapticEffect effect) { DoPlayHapticEffect(effect); }
    void CancelVibration() { DoCancelVibration(); }

    // The usable screen in pixels and in points; fractions are possible.
    virtual float ScreenWidthPixels() const = 0;
    virtual float ScreenHeightPixels() const = 0;
    virtual float ScreenWidthPoints() const = 0;
    virtual float ScreenHeightPoints() const = 0;
    virtual DeviceOrientation Orientation() const = 0;
    // Turns the screen to portrait or to landscape (asked with Portrait or LandscapeLeft).
    virtual void ForceOrientation(DeviceOrientation orientation) = 0;

    // Milliseconds since the device booted, time asleep included.
    virtual int64_t UptimeMilliseconds() const = 0;

    virtual void ShowAlert(const std::string& title, const std::string& message) = 0;

    // Whether a network can be reached now.
    virtual bool IsNetworkReachable() const = 0;
    // Opens a web link in the system's browser. Hosts open only http and https links.
    virtual void OpenUrl(const std::string& url) = 0;
    // Shares a picture file; the answer comes as a message (see ShareRequest).
    virtual void ShareImage(const ShareRequest& request) = 0;

protected:
    virtual void DoVibrate(int64_t milliseconds, int amplitude) = 0;
    virtual void DoVibratePattern(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                                  int repeat) = 0;
    virtual void DoPlayHapticEffect(HapticEffect effect) = 0;
    virtual void DoCancelVibration() = 0;
};

const char* ToString(HapticEffect effect);
// True for an "http://" or "https://" link (the scheme in any case) with something after it.
bool IsWebLink(std::string_view url);
const char* ToString(DeviceOrientation orientation);

// The process-wide host; a desktop host until something else is installed.
HostServices& Host();
// Installs a host and returns the previous one; null restores a fresh desktop host.
std::shared_ptr<HostServices> UseHost(std::shared_ptr<HostServices> host);

}  // namespace engine
