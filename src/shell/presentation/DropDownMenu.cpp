// Folding and unfolding the options panel.
#include "shell/presentation/DropDownMenu.h"

#include "core/AnimationCurveExtensions.h"
#include "core/AnimationHelper.h"
#include "core/BehaviourExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"

namespace popshop {

// Keeps a fold state, a target size and a target gear angle; the open and fold calls only set
// these, and Update moves the panel and gear towards them frame by frame. Start must run first,
// since it takes the panel's size in the scene as the open size and then folds it at once.
void DropDownMenu::Start() {
    if (auto* panel = dropDownRectTransform.get()) {
        openSize_ = panel->sizeDelta();
        // Only the folding axis goes to 0: a 300 by 400 panel folds to 300 by 0 when vertical, or
        // 0 by 400 otherwise.
        collapsedSize_ = openVertical ? engine::Vector2{openSize_.x, 0.f} : engine::Vector2{0.f, openSize_.y};
    }
    setCollapsed();
}

// Jumps to the folded state with no animation, setting the targets too so that Update has nothing
// left to move.
void DropDownMenu::setCollapsed() {
    optionsMenuCollapsed_ = true;
    if (auto* panel = dropDownRectTransform.get()) panel->SetSizeDelta(collapsedSize_);
    targetSize_ = collapsedSize_;
    targetRotation_ = collapsedRotation;
    if (auto* gear = settingsButton.get()) gear->transform().SetLocalEulerAngles({0.f, 0.f, targetRotation_});
}

// Toggles even in mid-move: the state flips at once and the panel turns back from the size it has
// then.
void DropDownMenu::openCollapseMenu() {
    const bool wasCollapsed = optionsMenuCollapsed_;
    optionsMenuCollapsed_ = !optionsMenuCollapsed_;
    targetSize_ = wasCollapsed ? openSize_ : collapsedSize_;
    targetRotation_ = wasCollapsed ? openRotation : collapsedRotation;
    isAnimating_ = true;
}

void DropDownMenu::collapseMenu() {
    // Already folded or folding, so the running animation is left alone.
    if (optionsMenuCollapsed_) return;
    optionsMenuCollapsed_ = true;
    targetSize_ = collapsedSize_;
    targetRotation_ = collapsedRotation;
    isAnimating_ = true;
}

void DropDownMenu::TurnGear() {
    auto* gear = settingsButton.get();
    if (!gear) return;
    // Each frame's turn starts from where the gear is; the newest one carries on.
    BehaviourExtensions::SafeStopRoutine(*this, gear_);
    engine::Transform& t = gear->transform();
    gear_ = StartCoroutine(AnimationHelper::AnimateLocalEulerAngles(GearSeconds, t, t.localEulerAngles(),
                                                                    {0.f, 0.f, targetRotation_},
                                                                    AnimationCurveExtensions::Smooth01()));
}

void DropDownMenu::Update() {
    if (isAnimating_) {
        if (auto* panel = dropDownRectTransform.get()) {
            // MoveTowards returns the target itself once it is within one step, so the exact
            // comparison below does become true. At 2000 units a second, a height of 400 takes
            // about 0.2 s.
            const engine::Vector2 size =
                engine::Vector2::MoveTowards(panel->sizeDelta(), targetSize_, collapseTime * engine::Time::deltaTime());
            panel->SetSizeDelta(size);
            // Restarted on each frame the panel moves, so the last turn runs its full time after
            // the panel has stopped.
            TurnGear();
            if (size == targetSize_) isAnimating_ = false;
        } else {
            // Without a panel there is no size to reach, so the flag is cleared here or it would
            // stay set.
            isAnimating_ = false;
        }
    }
    if (!autoCollapseOnScreenPress || optionsMenuCollapsed_ || !engine::Input::GetMouseButtonDown(0)) return;
    // Without an event system there is no menu button to recognise, and the press folds the menu.
    if (const engine::EventSystem* events = engine::EventSystem::current()) {
        const engine::GameObject* selected = events->currentSelectedGameObject();
        if (events->IsPointerOverGameObject() && selected && selected->CompareTag(MenuTag)) return;
    }
    collapseMenu();
}

}  // namespace popshop
