// Disabled-tint sync for a control's child graphics.
#include "shell/presentation/SyncButtonColor.h"

#include "core/TransformExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/rx/OwnerStreams.h"

namespace popshop {

// Awake records the colour of each graphic below the control and watches the interactable flag.
// OnEnable and Start tint at once if the control is disabled, while later changes of the flag go
// through ChangeInteractable and fade. The record must be made before the first tint, or a tinted
// colour would be kept as the default. Without a colour-tint control it stays empty and nothing is
// watched.
void SyncButtonColor::Awake() {
    selectable_ = GetComponent<engine::ui::Selectable>();
    if (!Tinted()) return;
    fadeDuration_ = selectable_->colors.fadeDuration;
    TransformExtensions::FindAllChildrensComponent<engine::ui::Graphic>(transform(), [this](engine::ui::Graphic& g) {
        graphicDefaultColorMap_.push_back({&g, g.color});
    });
    engine::Handle<engine::ui::Selectable> watched = selectable_;
    engine::rx::ObserveEveryValueChanged(
        *this, [watched] { return watched && watched->interactable(); }, engine::StreamPhase::LateUpdate)
        .Skip(1)
        .Subscribe([this](bool interactable) { ChangeInteractable(interactable); })
        .AddTo(*this);
}

bool SyncButtonColor::Tinted() const {
    return selectable_ && selectable_->transition == engine::ui::Selectable::Transition::ColorTint;
}

void SyncButtonColor::OnEnable() { ShowDisabledIfNeeded(); }
// Checks again in case the flag changed after OnEnable; a second pass gives the same colour.
void SyncButtonColor::Start() { ShowDisabledIfNeeded(); }

void SyncButtonColor::ShowDisabledIfNeeded() {
    if (Tinted() && !selectable_->interactable()) ImmediateChangeDisabledColor();
}

void SyncButtonColor::ImmediateChangeDisabledColor() {
    if (!Tinted()) return;
    // Works from the recorded default, so repeating it doesn't darken further: 0.8 times a tint of
    // 0.5 is 0.4 each time.
    for (auto& [graphic, defaultColor] : graphicDefaultColorMap_)
        if (auto* g = graphic.get()) g->color = defaultColor * selectable_->colors.disabledColor;
}

void SyncButtonColor::ChangeInteractable(bool interactable) {
    // Two fades must not drive the same graphic, so those still running end before the new ones
    // start.
    fades_.StopAll(*this);
    if (interactable)
        ChangeDefaultColor();
    else
        ChangeDisabledColor();
}

void SyncButtonColor::ChangeDefaultColor() {
    fades_.StopAll(*this);
    for (auto& [graphic, defaultColor] : graphicDefaultColorMap_)
        if (auto* g = graphic.get()) fades_.Start(*this, *g, defaultColor, fadeDuration_);
}

void SyncButtonColor::ChangeDisabledColor() {
    for (auto& [graphic, defaultColor] : graphicDefaultColorMap_)
        if (auto* g = graphic.get()) fades_.Start(*this, *g, g->color * selectable_->colors.disabledColor, fadeDuration_);
}

}  // namespace popshop
