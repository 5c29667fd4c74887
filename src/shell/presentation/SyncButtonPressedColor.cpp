// Pressed-tint sync while a button is held.
#include "shell/presentation/SyncButtonPressedColor.h"

#include <algorithm>

#include "core/BehaviourExtensions.h"
#include "core/TransformExtensions.h"
#include "engine/core/GameObject.h"

namespace popshop {

// Fades a set of graphics to the button's pressed tint and back as the pointer goes down, up, in
// and out. Awake gathers the set and records one default colour per entry, so syncGraphics and
// graphic2DefaultColorMap_ share their indices and must keep the same length and order.
void SyncButtonPressedColor::Awake() {
    button_ = GetComponent<engine::ui::Button>();
    isPressed_ = false;
    TransformExtensions::FindAllChildrensComponent<engine::ui::Graphic>(transform(), [this](engine::ui::Graphic& g) {
        engine::Handle<engine::ui::Graphic> handle = &g;
        // A graphic already listed is not added again, or it would get two fades at once.
        if (std::find(syncGraphics.begin(), syncGraphics.end(), handle) == syncGraphics.end()) syncGraphics.push_back(handle);
    });
    // An empty entry gets white as a filler, which keeps the indices in step.
    for (auto& graphic : syncGraphics)
        graphic2DefaultColorMap_.push_back(graphic ? graphic->color : engine::Color::white());
}

void SyncButtonPressedColor::OnPointerDown(engine::PointerEventData&) {
    isPressed_ = true;
    if (button_) ChangeColor(button_->colors.pressedColor);
}

void SyncButtonPressedColor::OnPointerUp(engine::PointerEventData&) {
    isPressed_ = false;
    ToDefaultColor();
}

void SyncButtonPressedColor::OnPointerEnter(engine::PointerEventData&) {
    if (isPressed_ && button_) ChangeColor(button_->colors.pressedColor);
}

// isPressed_ stays set here, so coming back with the pointer still held brings the tint back.
void SyncButtonPressedColor::OnPointerExit(engine::PointerEventData&) {
    if (isPressed_) ToDefaultColor();
}

void SyncButtonPressedColor::ChangeColor(engine::Color tint) {
    fades_.StopAll(*this);
    for (auto& graphic : syncGraphics)
        if (auto* g = graphic.get()) fades_.Start(*this, *g, g->color * tint, fadeDuration);
    ForgetFadesLater();
}

void SyncButtonPressedColor::ToDefaultColor() {
    // A tint fade still under way would otherwise work against the return to the default colours.
    fades_.StopAll(*this);
    for (std::size_t i = 0; i < syncGraphics.size(); ++i)
        if (auto* g = syncGraphics[i].get()) fades_.Start(*this, *g, graphic2DefaultColorMap_[i], fadeDuration);
    ForgetFadesLater();
}

void SyncButtonPressedColor::ForgetFadesLater() {
    BehaviourExtensions::CallWaitForSeconds(*this, fadeDuration, [this] { fades_.Forget(); });
}

}  // namespace popshop
