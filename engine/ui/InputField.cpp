// Input field: focus, typing filtered by content type, end of edit.
#include "engine/ui/InputField.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    // Disabling the field in mid-edit ends the edit, so onEndEdit still reports the text.
    if (focused_) DeactivateInputField();
    Selectable::OnDisable();
}

bool InputField::Accepts(char c) const {
    if (characterLimit > 0 && static_cast<int>(text_.size()) >= characterLimit) return false;
    switch (contentType) {
    // Control characters below 0x20 are refused, while bytes from 0x80 up pass, so UTF-8 sequences
    // can be typed.
    case ContentType::Standard: return static_cast<unsigned char>(c) >= 0x20 || c < 0;
    case ContentType::IntegerNumber: return (c >= '0' && c <= '9') || (c == '-' && text_.empty());
    case ContentType::DecimalNumber:
        return (c >= '0' && c <= '9') || (c == '-' && text_.empty()) ||
               (c == '.' && text_.find('.') == std::string::npos);
    }
    return false;
}

// Each character is judged against the text built so far, so typing 1.2.3 into an empty decimal
// field leaves 1.23. Listeners hear of the whole string once.
void InputField::Append(const std::string& typed) {
    std::string next = text_;
    for (char c : typed) {
        std::swap(next, text_);  // Accepts looks at the text as it grows
        bool ok = Accepts(c);
        // Swapping back leaves the old text in text_, which Set needs to notice the change.
        std::swap(next, text_);
        if (ok) next += c;
    }
    if (next != text_) Set(next, true);
}

void InputField::Set(const std::string& text, bool notify) {
    if (text == text_) return;
    text_ = text;
    // The stored and shown texts are both updated before listeners run, so they see the new state.
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

// Text set from code does not go through Accepts.
void InputField::SetText(std::string text) { Set(text, true); }
void InputField::SetTextWithoutNotify(std::string text) { Set(text, false); }

void InputField::Show() {
    if (Text* t = textComponent.get()) t->SetText(text_);
    if (Graphic* p = placeholder.get()) p->gameObject().SetActive(text_.empty());
}

void InputField::ActivateInputField() {
    // Returning when already focused keeps original_ at the text from before the edit, which
    // Escape restores.
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    original_ = text_;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again does not report a
    // second end.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) ActivateInputField();
}

void InputField::OnDeselect(PointerEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::Update() {
    Selectable::Update();
    if (!focused_) return;
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Set(original_, true);
        DeactivateInputField();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
        // The loop takes off continuation bytes and the pop after it the leading byte: for C3 A9,
        // first A9, then C3.
        std::string shorter = text_;
        // Drop a whole UTF-8 character.
        while (!shorter.empty() && (static_cast<unsigned char>(shorter.back()) & 0xC0) == 0x80) shorter.pop_back();
        if (!shorter.empty()) shorter.pop_back();
        Set(std::move(shorter), true);
    }
    // Characters arriving in the same frame as Return are added before the edit ends.
    std::string typed = Input::inputString();
    if (!typed.empty()) Append(typed);
    if (Input::GetKeyDown(KeyCode::Return)) {
        // Ending the edit before the selection is cleared means a resulting OnDeselect finds
        // nothing left to report.
        DeactivateInputField();
        if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
            es->SetSelectedGameObject(nullptr);
    }
}

}  // namespace engine::ui
