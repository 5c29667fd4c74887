// Lowers the rendering resolution on slow devices: once the game runs it measures 90 frames
// and, when the median is below 50 frames per second, leaving the scene renders at 0.8 of the
// size (never below half the launch size). The product of all lowerings is kept as "SavedRate"
// in Settings_Data and applied at the next launch.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace popshop {

class ResolutionAdjustment : public engine::Component {
public:
    static inline const std::string SavedRateTag = "SavedRate";
    static inline const std::string DefaultScreenHalfHeightTag = "DefaultScreenHalfHeight";
    static inline const std::string DefaultScreenHalfWidthTag = "DefaultScreenHalfWidth";
    static constexpr float LoweringRate = 0.8f;
    static constexpr float SlowFramesPerSecond = 50.f;

    bool isLoadOnly = false;
    float offsetTime = 2.f;
    int measurementFrameCount = 90;

    void ChangeResolution(float rate);
    void LoadAndChangeResolution();
    bool downResolution() const { return downResolution_; }

    // The lowered side: the side times the rate, cut toward zero, but at least the floor.
    static int LoweredSide(int side, float rate, int floor);
    // Whether the median of the frame times (index count / 2 once sorted) is below 50 fps.
    static bool IsSlow(std::vector<float> frameTimes);
    // A new run: the saved rate may be applied again.
    static void ResetRunForTesting() { isLoadedRate_ = false; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Measure();

    bool downResolution_ = false;
    static inline bool isLoadedRate_ = false;
};

}  // namespace popshop
