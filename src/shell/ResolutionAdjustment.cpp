// Frame-rate measurement and the remembered resolution lowering.
#include "shell/ResolutionAdjustment.h"

#include <algorithm>
#include <cmath>

#include "core/LocalCacheManager.h"
#include "core/TobrinStorageManager.h"
#include "engine/core/Time.h"
#include "shell/GameScreen.h"

namespace popshop {

int ResolutionAdjustment::LoweredSide(int side, float rate, int floor) {
    return std::max(static_cast<int>(std::trunc(static_cast<float>(side) * rate)), floor);
}

bool ResolutionAdjustment::IsSlow(std::vector<float> frameTimes) {
    if (frameTimes.empty()) return false;
    std::sort(frameTimes.begin(), frameTimes.end());
    const float median = frameTimes[frameTimes.size() / 2];
    return median > 0.f && 1.f / median < SlowFramesPerSecond;
}

void ResolutionAdjustment::Start() {
    if (!LocalCacheManager::Exists(DefaultScreenHalfHeightTag)) {
        LocalCacheManager::Save<int>(DefaultScreenHalfHeightTag, GameScreen::height() / 2);
        LocalCacheManager::Save<int>(DefaultScreenHalfWidthTag, GameScreen::width() / 2);
    }
    if (isLoadOnly) return;
    LoadAndChangeResolution();
    if (LocalCacheManager::Load<int>(DefaultScreenHalfHeightTag) < GameScreen::height()) StartCoroutine(Measure());
}

void ResolutionAdjustment::LoadAndChangeResolution() {
    if (isLoadedRate_ || !TobrinStorageManager::Exists(TobrinStorageFilename::Settings_Data, SavedRateTag)) return;
    ChangeResolution(TobrinStorageManager::Load<float>(TobrinStorageFilename::Settings_Data, SavedRateTag));
    isLoadedRate_ = true;
}

void ResolutionAdjustment::ChangeResolution(float rate) {
    const int height = LoweredSide(GameScreen::height(), rate, LocalCacheManager::Load<int>(DefaultScreenHalfHeightTag, 0));
    const int width = LoweredSide(GameScreen::width(), rate, LocalCacheManager::Load<int>(DefaultScreenHalfWidthTag, 0));
    GameScreen::SetResolution(width, height, false);
}

engine::Routine ResolutionAdjustment::Measure() {
    co_await engine::WaitUntil([] { return GameScreen::isSplashFinished(); });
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
    const float saved = TobrinStorageManager::LoadOrDefault<float>(TobrinStorageFilename::Settings_Data, SavedRateTag, 1.f);
    TobrinStorageManager::Save<float>(TobrinStorageFilename::Settings_Data, SavedRateTag, saved * LoweringRate);
}

}  // namespace popshop
