// The cooker's kitchen button.
#include "kitchen/AutoCookView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/GameClock.h"
#include "core/GameDataManager.h"
#include "engine/render/Camera.h"
#include "engine/rx/Rx.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "core/GameObjectExtensions.h"
#include "kitchen/AutoCookCompleteView.h"
#include "kitchen/AutoCookDialog.h"
#include "kitchen/AutoCookProgressView.h"
#include "engine/rx/OwnerStreams.h"
#include "shell/UiStreams.h"

namespace popshop {

// Drives the cooker's button in the kitchen, from its position and progress frames to the dialog
// it opens. Its owner passes in the state and the times: ResetTimer starts the animation and a
// one-second countdown that feeds SetProgress, and the end of the countdown stops the animation.
// CheckComplete instead asks the progress record and the clock afresh at each call. The button is
// a separate object on a canvas, so it is placed by projection and switched on and off together
// with this component.
bool AutoCookView::CheckComplete() {
    return AutoCookRun::State(GameDataManager::GameData(), GameClock::UtcNow()) == CookState::Complete;
}

// Ends the countdown together with the component.
void AutoCookView::Awake() { timerDisposable_.AddTo(*this); }

void AutoCookView::Start() { PlaceButton(); }

// The kitchen's camera may move the picture in its first frame: the button follows once more.
void AutoCookView::LateUpdate() {
    if (placed_) return;
    placed_ = true;
    PlaceButton();
}

void AutoCookView::PlaceButton() {
    auto* button = autoCookButton.get();
    auto* target = buttonTarget.get();
    if (!button || !target) return;
    auto* rect = button->gameObject().GetComponent<engine::ui::RectTransform>();
    // The button must be a direct child of a RectTransform, since the target point is computed in
    // that parent's plane.
    auto* canvas = rect ? dynamic_cast<engine::ui::RectTransform*>(rect->parent()) : nullptr;
    if (!canvas) return;
    // The cooker's world position is projected to the screen through the main camera and from
    // there onto the canvas. If the second step fails, the button stays where it was.
    const engine::Vector2 screen = engine::ui::RectTransformUtility::WorldToScreenPoint(engine::Camera::main(), target->position());
    engine::Vector3 onCanvas;
    if (engine::ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(*canvas, screen, nullptr, onCanvas))
        rect->SetPosition(onCanvas);
}

void AutoCookView::CheckNotify() { GameObjectExtensions::SetActive(notifyIcon, CheckComplete()); }

void AutoCookView::StopCooking() {
    if (auto* animator = cookAnimator.get()) animator->SetEnabled(false);
}

void AutoCookView::Initialize() {
    StopCooking();
    SetProgress(0.f);
}

void AutoCookView::Ready() { Initialize(); }

void AutoCookView::SetProgress(float value) {
    const int n = static_cast<int>(progressImages.size());
    // With 4 frames, 0.6 gives floor(2.4) = 2 and shows the second frame. A value of 0 shows none,
    // and 1 shows the last.
    const int k = static_cast<int>(std::floor(std::clamp(value, 0.f, 1.f) * static_cast<float>(n)));
    for (int i = 0; i < n; ++i) GameObjectExtensions::SetActive(progressImages[static_cast<std::size_t>(i)], i + 1 == k);
}

void AutoCookView::ResetTimer(int remainingTime, int duration) {
    if (auto* animator = cookAnimator.get()) animator->SetEnabled(true);
    // At least 1, so a duration of zero cannot lead to a division by zero.
    const float total = static_cast<float>(std::max(1, duration));
    SetProgress(1.f - static_cast<float>(remainingTime) / total);
    // Ticks at once and every second with remainingTime - ticks; the first value of 0 or less ends it.
    engine::Handle<AutoCookView> self(*this);
    // Set replaces the countdown of an earlier call, so two of them do not write the progress in
    // turn.
    timerDisposable_.Set(engine::rx::Timer(0, 1)
                             .TakeWhile([remainingTime](std::int64_t k) { return remainingTime - k > 0; })
                             .Subscribe(
                                 [self, remainingTime, total](std::int64_t k) {
                                     // The handle is checked at each tick, so one that arrives
                                     // after the view is gone does nothing.
                                     if (auto* view = self.get())
                                         view->SetProgress(1.f - static_cast<float>(remainingTime - k) / total);
                                 },
                                 [self] {
                                     if (auto* view = self.get()) view->StopCooking();
                                 }));
}

void AutoCookView::SetActive(bool active) {
    if (auto* button = autoCookButton.get()) button->gameObject().SetActive(active);
    gameObject().SetActive(active);
}

engine::Observable<engine::Unit> AutoCookView::Button() {
    auto* button = autoCookButton.get();
    // The stream ends with this view, even if the button object lives on.
    return button ? OnClickAsObservable(*button).TakeUntilDestroy(*this) : engine::Observable<engine::Unit>();
}

void AutoCookView::ShowDialog(CookState state, std::function<void()> onClose) {
    switch (state) {
        // For the offer, onClose is passed as the success action: it runs when a run has started,
        // not when the offer is closed unused.
        case CookState::Ready: AutoCookDialog::ShowDialog(std::move(onClose), {}); return;
        // Looking at the progress changes nothing in the run, so onClose is dropped here.
        case CookState::Progress: AutoCookProgressView::ShowDialog({}); return;
        case CookState::Complete: AutoCookCompleteView::ShowDialog(std::move(onClose)); return;
    }
    // Reached only by a value outside the enum, since each case returns.
    throw std::out_of_range("state");
}

}  // namespace popshop
