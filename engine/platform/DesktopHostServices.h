// The host on a desktop: there is no vibrator, so vibration requests are logged; the screen is
// the game's window (the window code reports its size), portrait when taller than wide.
#pragma once

#include "engine/platform/HostServices.h"

namespace engine {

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

    // Called by the window code whenever the window's size changes.
    void SetScreenSize(int width, int height);

protected:
    void DoVibrate(int64_t milliseconds, int amplitude) override;
    void DoVibratePattern(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                          int repeat) override;
    void DoPlayHapticEffect(HapticEffect effect) override;
    void DoCancelVibration() override;

private:
    int width_ = 540;
    int height_ = 960;
};

}  // namespace engine
