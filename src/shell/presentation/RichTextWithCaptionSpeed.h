// Typewriter label that lays out the whole caption from the start and draws the part not yet
// revealed in transparent white, so the lines never move as the text appears.
#pragma once

#include "shell/presentation/TextWithCaptionSpeedParent.h"

namespace popshop {

class RichTextWithCaptionSpeed : public TextWithCaptionSpeedParent {
public:
    static inline const std::string HiddenOpen = "<color=#ffffff00>";
    static inline const std::string HiddenClose = "</color>";

protected:
    void UpdateText(const std::string& currentText, int displayCharacterCount) override;
};

}  // namespace popshop
