// Typewriter label that shows only the characters revealed so far.
#pragma once

#include "shell/presentation/TextWithCaptionSpeedParent.h"

namespace popshop {

class TextWithCaptionSpeed : public TextWithCaptionSpeedParent {
protected:
    void UpdateText(const std::string& currentText, int displayCharacterCount) override;
};

}  // namespace popshop
