// Selectable: interactable state, selection and the colour-tint / sprite-swap transitions.
#include "engine/ui/Selectable.h"

#include "engine/input/EventSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine::ui {

void Selectable::Awake() {
    // A graphic assigned beforehand is kept.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    // Recorded first so that Update does not start a second transition for the state shown here at
    // once.
    lastInteractable_ = IsInteractable();
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    // The matching up, exit or deselect events may not arrive while disabled, so the flags are
    // cleared to keep an old press or hover from showing after re-enabling.
    pointerDown_ = pointerInside_ = hasSelection_ = false;
    // Calls the transition directly, since EvaluateAndTransition does nothing for an inactive
    // control and might pick Disabled.
    DoStateTransition(SelectionState::Normal, true);
}

// Changes in the canvas groups are found by comparing once per update; the new look fades in.
void Selectable::Update() {
    bool now = IsInteractable();
    if (now != lastInteractable_) {
        lastInteractable_ = now;
        EvaluateAndTransition();
    }
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    // The flag is already false when the selection is dropped, so a handler that runs during this
    // call sees the control as disabled.
    if (!interactable) {
        if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    // Brings the remembered value up to date so that Update does not repeat the transition.
    lastInteractable_ = IsInteractable();
    if (isActiveAndEnabled()) EvaluateAndTransition();
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::GroupsAllowInteraction(gameObject()); }

// Null when the target graphic is missing or is not an image.
Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.get()); }

// The order of the tests sets the priority. A press shows only while the pointer is also inside:
// dragging off a selected control shows Selected, and coming back shows Pressed again.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (!isActiveAndEnabled()) return;
    DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();  // a graphic added after the control
    Color tint;
    // Stays null for Normal, so a sprite swap then assigns a null override in place of the earlier
    // state's sprite.
    SpritePtr sprite;
    switch (state) {
    case SelectionState::Normal: tint = colors.normalColor; break;
    case SelectionState::Highlighted: tint = colors.highlightedColor; sprite = spriteState.highlightedSprite; break;
    case SelectionState::Pressed: tint = colors.pressedColor; sprite = spriteState.pressedSprite; break;
    case SelectionState::Selected: tint = colors.selectedColor; sprite = spriteState.selectedSprite; break;
    case SelectionState::Disabled: tint = colors.disabledColor; sprite = spriteState.disabledSprite; break;
    }
    switch (transition) {
    case Transition::ColorTint:
        if (Graphic* g = targetGraphic.get())
            g->CrossFadeColor(tint * colors.colorMultiplier, instant ? 0.f : colors.fadeDuration, true, true);
        break;
    case Transition::SpriteSwap:
        if (Image* img = image()) img->overrideSprite = sprite;
        break;
    // These two change nothing here; a subclass can override the method to show the state its own
    // way.
    case Transition::None:
    case Transition::Animation:
        break;
    }
}

void Selectable::Select() {
    // hasSelection_ is not set here but in OnSelect, so it follows the event system's
    // notifications.
    if (auto* es = EventSystem::current(); es && IsInteractable()) es->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) Select();
    // Set even when the control cannot be used. If it becomes usable while still held with the
    // pointer inside, Update moves it to Pressed.
    pointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(PointerEventData&) {
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(PointerEventData&) {
    hasSelection_ = false;
    EvaluateAndTransition();
}

}  // namespace engine::ui
