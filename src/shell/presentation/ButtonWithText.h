// A button that exposes the text of its caption label.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace popshop {

class ButtonWithText : public engine::ui::Button {
public:
    engine::Handle<engine::ui::Text> textObject;

    std::string text() const { return textObject ? textObject->text() : std::string(); }
    void SetText(std::string text) {
        if (auto* label = textObject.get()) label->SetText(std::move(text));
    }
};

}  // namespace popshop
