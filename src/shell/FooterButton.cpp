// A footer tab's selected look.
#include "shell/FooterButton.h"

#include "core/BehaviourExtensions.h"
#include "engine/ui/Image.h"
#include "shell/UiStreams.h"

namespace popshop {

// Shows a tab's selected state in two steps: the button and its sprite change at once, and the
// on/off objects follow a few frames later.
void FooterButton::Awake() { button_ = GetComponent<engine::ui::Button>(); }

engine::Observable<engine::Unit> FooterButton::ClickObservable() {
    // Covers a call that comes before Awake has filled the handle.
    if (!button_) button_ = GetComponent<engine::ui::Button>();
    engine::ui::Button* b = button_.get();
    return b ? OnClickAsObservable(*b) : engine::Observable<engine::Unit>();
}

void FooterButton::SetSelected(bool selected) {
    if (!button_) button_ = GetComponent<engine::ui::Button>();
    if (auto* b = button_.get()) {
        b->SetInteractable(!selected);
        if (auto* image = b->image()) image->sprite = selected ? onSprite : offSprite;
    }
    // The flag is captured by value, so each call applies its own state later, whatever was set in
    // between.
    BehaviourExtensions::CallWaitForFrame(*this, DelayCount, [this, selected] {
        if (auto* on = onObject.get()) on->SetActive(selected);
        if (auto* off = offObject.get()) off->SetActive(!selected);
    });
}

}  // namespace popshop
