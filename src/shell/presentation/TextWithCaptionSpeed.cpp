// The revealed start of the caption.
#include "shell/presentation/TextWithCaptionSpeed.h"

#include "engine/base/Utf16Units.h"

namespace popshop {

void TextWithCaptionSpeed::UpdateText(const std::string& currentText, int displayCharacterCount) {
    SetText(currentText.substr(0, engine::Utf8BytesOfUtf16Units(currentText, displayCharacterCount)));
}

}  // namespace popshop
