// The automatic cooker's button in the kitchen: placed over the cooker in the kitchen picture,
// its progress frames and cooking animation while a run counts down, the collect badge, and the
// opening of the dialog that answers the cooker's state. The kitchen drives it; the footer's
// kitchen badge asks CheckComplete.
#pragma once
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/rx/Observable.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"
#include "kitchen/AutoCookRun.h"

namespace popshop {

class AutoCookView : public engine::Component {
public:
    engine::Handle<engine::Animator> cookAnimator;  // runs only while a run counts down
    std::vector<engine::Handle<engine::GameObject>> progressImages;
    engine::Handle<engine::ui::Button> autoCookButton;
    engine::Handle<engine::Transform> buttonTarget;  // the cooker in the kitchen's world picture
    engine::Handle<engine::GameObject> notifyIcon;

    // True when automatically cooked products wait and their finish time (UTC) has passed.
    static bool CheckComplete();

    void CheckNotify();
    void Initialize();
    void Ready();
    // Frame k of n shows for k = floor(value x n), none below 1/n.
    void SetProgress(float value);
    // Counts `remainingTime` down once a second against the run's `duration`, showing the progress.
    void ResetTimer(int remainingTime, int duration);
    void SetActive(bool active);
    engine::Observable<engine::Unit> Button();
    // Opens the offer, the progress or the collection dialog.
    static void ShowDialog(CookState state, std::function<void()> onClose);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void StopCooking();
    void PlaceButton();

    engine::SerialDisposable timerDisposable_;
    bool placed_ = false;
};

}  // namespace popshop
