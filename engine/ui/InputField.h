// A text field, here for numbers (the tuning panel): a tap focuses it, typed characters that
// fit its content type are appended, Backspace removes the last one, Return (or a press
// elsewhere) ends the edit and reports the text through onEndEdit; Escape ends it and puts
// back the text it had before. Its text is shown on textComponent, or the placeholder when
// empty.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };

    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0: no limit
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Whether the character may join the text as it stands.
    bool Accepts(char c) const;
    void Append(const std::string& typed);
    void Show();
    void Set(const std::string& text, bool notify);

    std::string text_;
    std::string original_;
    bool focused_ = false;
};

}  // namespace engine::ui
