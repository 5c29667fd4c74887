// The caption with its hidden tail wrapped in a transparent colour tag.
#include "shell/presentation/RichTextWithCaptionSpeed.h"

#include "engine/base/Utf16Units.h"

namespace popshop {

void RichTextWithCaptionSpeed::UpdateText(const std::string& currentText, int displayCharacterCount) {
    const std::size_t cut = engine::Utf8BytesOfUtf16Units(currentText, displayCharacterCount);
    SetText(currentText.substr(0, cut) + HiddenOpen + currentText.substr(cut) + HiddenClose);
}

}  // namespace popshop
