// Frame-rate measurement and the remembered resolution lowering.
#include "shell/ResolutionAdjustment.h"

#include <algorithm>
#include <cmath>

#include "core/LocalCacheManager.h"
#include "core/TobrinStorageManager.h"
#include "engine/core/Time.h"
#include "engine/platform/HostServices.h"
#include "engine/render/Screen.h"

namespace popshop {

// Turns a rate into a new screen size and decides when one is due. Start records half the screen
// size as the floor, applies a saved rate and begins measuring; Measure only raises a flag, and
// OnDestroy acts on it, so a slow result does not resize the scene being played. A load-only
// instance skips the measuring and applies the saved rate when destroyed.
int ResolutionAdjustment::LoweredSide(int side, float rate, int floor) {
    return std::max(static_cast<int>(std::trunc(static_cast<float>(side) * rate)), floor);
}

bool ResolutionAdjustment::IsSlow(std::vector<float> frameTimes) {
    if (frameTimes.empty()) return false;
    std::sort(frameTimes.begin(), frameTimes.end());
    // With 90 samples this is index 45, so a few long frames do not decide the result. A median of
    // 0.025 s gives 40 frames per second, which is slow; a zero median counts as not slow.
    const float median = frameTimes[frameTimes.size() / 2];
    return median > 0.f && 1.f / median < SlowFramesPerSecond;
}

void ResolutionAdjustment::Start() {
    // Written only when absent: taking half of an already lowered screen would let the floor sink
    // further.
    if (!LocalCacheManager::Exists(DefaultScreenHalfHeightTag)) {
        LocalCacheManager::Save<int>(DefaultScreenHalfHeightTag, engine::Screen::height() / 2);
        LocalCacheManager::Save<int>(DefaultScreenHalfWidthTag, engine::Screen::width() / 2);
    }
    if (isLoadOnly) return;
    LoadAndChangeResolution();
    // At the floor nothing is left to lower, so no measuring starts.
    if (LocalCacheManager::Load<int>(DefaultScreenHalfHeightTag) < engine::Screen::height()) StartCoroutine(Measure());
}

void ResolutionAdjustment::LoadAndChangeResolution() {
    // The flag is shared by the instances; once a saved rate is applied, later calls must not
    // multiply again, as 1334 would go to 1067 and then 853.
    if (isLoadedRate_ || !TobrinStorageManager::Exists(TobrinStorageFilename::Settings_Data, SavedRateTag)) return;
    ChangeResolution(TobrinStorageManager::Load<float>(TobrinStorageFilename::Settings_Data, SavedRateTag));
    isLoadedRate_ = true;
}

void ResolutionAdjustment::ChangeResolution(float rate) {
    const int height = LoweredSide(engine::Screen::height(), rate, LocalCacheManager::Load<int>(DefaultScreenHalfHeightTag, 0));
    const int width = LoweredSide(engine::Screen::width(), rate, LocalCacheManager::Load<int>(DefaultScreenHalfWidthTag, 0));
    engine::Screen::SetResolution(width, height, false);
}

engine::Routine ResolutionAdjustment::Measure() {
    // Our engine shows no splash screen, so the wait starts with the scene.
    co_await engine::WaitForSeconds(offsetTime);
    std::vector<float> times;
    for (int i = 0; i < measurementFrameCount; ++i) {
        times.push_back(engine::Time::unscaledDeltaTime());
        if (i + 1 < measurementFrameCount) co_await engine::WaitForFrames(1);
    }
    if (IsSlow(std::move(times))) downResolution_ = true;
}

void ResolutionAdjustment::OnDestroy() {
    if (isLoadOnly) {
        LoadAndChangeResolution();
        return;
    }
    if (!downResolution_) return;
    ChangeResolution(LoweringRate);
    // Rates multiply: a first lowering stores 0.8, a second 0.64.
    const float saved = TobrinStorageManager::LoadOrDefault<float>(TobrinStorageFilename::Settings_Data, SavedRateTag, 1.f);
    TobrinStorageManager::Save<float>(TobrinStorageFilename::Settings_Data, SavedRateTag, saved * LoweringRate);
}

}  // namespace popshop
