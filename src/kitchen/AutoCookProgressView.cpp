// The cooker's progress dialog.
#include "kitchen/AutoCookProgressView.h"

#include <algorithm>

#include "core/GameClock.h"
#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "core/ScriptLocalization.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/TimeSpan.h"
#include "engine/rx/Rx.h"
#include "kitchen/AutoCookRun.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"

namespace popshop {

// Shows the time left of a run and moves a marker up the cooker as it passes. ShowDialog caches
// the close action and loads the scene. Start reads the remaining seconds from the clock once, and
// from then on a one-second timer counts down from that value, with Show drawing each step. When
// the count is used up the timer completes and the cooking animation stops.
void AutoCookProgressView::ShowDialog(std::function<void()> onClose) {
    LocalCacheManager::Save<std::function<void()>>(CallbackTag, std::move(onClose));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::AutomaticCookingConfirmation, SceneType::Default);
}

std::string AutoCookProgressView::ProgressText(int remainingSeconds) {
    return engine::Format("{0}{1:g}", ScriptLocalization::UI::RemainingTime(), engine::TimeSpan::FromSeconds(remainingSeconds));
}

// Tying the timer's holder to the component ends the countdown with it, so its callbacks, which
// use a bare this, do not outlive the dialog.
void AutoCookProgressView::Awake() { timerDisposable_.AddTo(*this); }

void AutoCookProgressView::Show(int remaining, int total) {
    if (auto* text = progressText.get()) text->SetText(ProgressText(remaining));
    if (auto* marker = progressImage.get()) {
        // With 1800 of 7200 seconds left, done is 1 - 0.25 = 0.75, three quarters of the way from
        // the lowest to the highest position. The max avoids a division by zero, and the clamp
        // holds the marker in range when the time has run out or exceeds the total.
        const float done = std::clamp(1.f - static_cast<float>(remaining) / static_cast<float>(std::max(1, total)), 0.f, 1.f);
        engine::Vector2 at = marker->anchoredPosition();
        at.y = minProgressYPos + (maxProgressYPos - minProgressYPos) * done;
        marker->SetAnchoredPosition(at);
    }
}

void AutoCookProgressView::Start() {
    const int remaining = AutoCookRun::RemainingSeconds(GameDataManager::GameData(), GameClock::UtcNow());
    const int total = AutoCookRun::RunSeconds();
    Show(remaining, total);
    timerDisposable_.Set(engine::rx::Timer(0, 1)
                             .TakeWhile([remaining](std::int64_t k) { return remaining - k > 0; })
                             .Subscribe([this, remaining, total](std::int64_t k) { Show(remaining - static_cast<int>(k), total); },
                                        [this] {
                                            if (auto* animator = cookAnimator.get()) animator->SetEnabled(false);
                                        }));
    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            LocalCacheManager::RunAndRemove(CallbackTag);
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator,
                                      GameScenes::AutomaticCookingConfirmation);
        });
}

}  // namespace popshop
