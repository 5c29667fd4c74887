// A host for tests: every request is recorded in order, and what the device reports (level,
// screen, orientation, uptime, network, the share's answer) is whatever the test sets.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/platform/HostServices.h"

namespace engine {

struct HostCall {
    enum class Kind {
        Vibrate,
        VibratePattern,
        HapticEffect,
        CancelVibration,
        ForceOrientation,
        ShowAlert,
        OpenUrl,
        ShareImage
    };

    Kind kind = Kind::Vibrate;
    std::vector<int64_t> timings;  // a pulse's one duration, or a pattern
    std::vector<int> amplitudes;   // a pulse's one amplitude, or a pattern's
    int repeat = -1;
    HapticEffect effect = HapticEffect::Click;
    DeviceOrientation orientation = DeviceOrientation::Unknown;
    std::string title;
    std::string message;
    std::string url;
    ShareRequest share;

    static HostCall Pulse(int64_t milliseconds, int amplitude = HostServices::kDefaultAmplitude);
    static HostCall Pattern(std::vector<int64_t> timings, std::vector<int> amplitudes = {}, int repeat = -1);
    static HostCall Effect(HapticEffect effect);
    static HostCall Cancel();
    static HostCall Orientation(DeviceOrientation orientation);
    static HostCall Alert(std::string title, std::string message);
    static HostCall Url(std::string url);
    static HostCall Share(ShareRequest request);

    bool operator==(const HostCall&) const = default;
};
std::ostream& operator<<(std::ostream& out, const HostCall& call);

class RecordingHostServices : public HostServices {
public:
    // What the device reports; tests change these freely.
    int apiLevel = 29;
    bool hasVibrator = true;
    float widthPixels = 1080.f;
    float heightPixels = 1920.f;
    float widthPoints = 360.f;
    float heightPoints = 640.f;
    DeviceOrientation orientation = DeviceOrientation::Portrait;
    int64_t uptimeMilliseconds = 0;
    bool networkReachable = true;
    // Posted to a share's reply object at once (when a runtime runs).
    std::string shareAnswer = "0";

    std::vector<HostCall> calls;

    int ApiLevel() const override { return apiLevel; }
    bool HasVibrator() const override { return hasVibrator; }
    float ScreenWidthPixels() const override { return widthPixels; }
    float ScreenHeightPixels() const override { return heightPixels; }
    float ScreenWidthPoints() const override { return widthPoints; }
    float ScreenHeightPoints() const override { return heightPoints; }
    DeviceOrientation Orientation() const override { return orientation; }
    // Recorded; the reported orientation follows.
    void ForceOrientation(DeviceOrientation to) override;
    int64_t UptimeMilliseconds() const override { return uptimeMilliseconds; }
    void ShowAlert(const std::string& title, const std::string& message) override;
    bool IsNetworkReachable() const override { return networkReachable; }
    void OpenUrl(const std::string& url) override;
    void ShareImage(const ShareRequest& request) override;

protected:
    void DoVibrate(int64_t milliseconds, int amplitude) override;
    void DoVibratePattern(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                          int repeat) override;
    void DoPlayHapticEffect(HapticEffect effect) override;
    void DoCancelVibration() override;
};

}  // namespace engine
