// Toggle and toggle group.
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace engine::ui {

// Keeps a toggle's state, its check mark and its group in agreement. Changes to a single toggle go
// through Set, which asks the group for permission by looking at the other toggles, has it turn
// those off, then fades the graphic and tells the listeners. The group holds handles, not
// ownership, so a toggle leaves its group when destroyed.
ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaves the old group before joining the new one. A toggle that is already on wins on
    // joining: the others there go off and report it.
    if (ToggleGroup* old = group_.get()) old->Unregister(*this);
    group_ = group;
    if (group) {
        group->Register(*this);
        if (isOn_) group->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    PlayEffect(true);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->Unregister(*this);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = group_.get();
    // A group that must keep one on refuses to turn off its last toggle.
    if (!on && g && g->isActiveAndEnabled() && !g->allowSwitchOff) {
        bool otherOn = false;
        for (Toggle* t : g->ActiveToggles()) otherOn = otherOn || t != this;
        if (!otherOn) return;
    }
    // The state changes before any listener runs, so a listener that sets the same value again
    // returns at once. The toggles turned off report before this one does.
    isOn_ = on;
    if (on && g && g->isActiveAndEnabled()) g->NotifyToggleOn(*this, notify);
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* g = graphic.get()) g->CrossFadeAlpha(isOn_ ? 1.f : 0.f, instant ? 0.f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), Handle<Toggle>(toggle)) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // Also clears out handles whose toggle is gone.
    std::erase_if(toggles_, [&](const Handle<Toggle>& h) { return !h || h.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool notify) {
    // Loops over a copy, since a listener may move toggles in or out of the group.
    for (auto& h : std::vector<Handle<Toggle>>(toggles_))
        if (Toggle* t = h.get(); t && t != &on && t->isOn_) {
            t->isOn_ = false;
            t->PlayEffect(t->toggleTransition == Toggle::ToggleTransition::None);
            if (notify) t->onValueChanged.Invoke(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (auto& h : toggles_)
        if (Toggle* t = h.get(); t && t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allow = allowSwitchOff;
    // Lifted for the loop, as Set would otherwise refuse to turn off the last toggle.
    allowSwitchOff = true;
    for (auto& h : std::vector<Handle<Toggle>>(toggles_))
        if (Toggle* t = h.get()) t->Set(false, notify);
    allowSwitchOff = allow;
}

}  // namespace engine::ui
