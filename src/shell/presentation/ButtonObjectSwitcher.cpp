// Held / released pictures of a button.
#include "shell/presentation/ButtonObjectSwitcher.h"

namespace popshop {

// Swaps two objects so that one is active while the other is not, driven by pointer events on a
// button. Either object may be unset.
void ButtonObjectSwitcher::Show(bool held) {
    if (auto* on = onObject.get()) on->SetActive(held);
    if (auto* off = offObject.get()) off->SetActive(!held);
}

void ButtonObjectSwitcher::Start() {
    // Comes before the button check, so the released picture shows even without a button.
    Show(false);
    auto* button = growthButton.get();
    if (!button) return;
    auto* trigger = button->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = &button->gameObject().AddComponent<engine::EventTrigger>();
    trigger_ = trigger;
    down_ = trigger->Add(engine::EventTrigger::Type::PointerDown, [this](engine::PointerEventData&) { Show(true); });
    up_ = trigger->Add(engine::EventTrigger::Type::PointerUp, [this](engine::PointerEventData&) { Show(false); });
}

// The event trigger sits on the button's object and can outlive this component; its listeners
// capture this, so they are removed here.
void ButtonObjectSwitcher::OnDestroy() {
    if (auto* trigger = trigger_.get()) {
        trigger->Remove(down_);
        trigger->Remove(up_);
    }
}

}  // namespace popshop
