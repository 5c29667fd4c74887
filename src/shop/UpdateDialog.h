// The notice after the top level's level-up (scene Update): further levels come in an update.
// Its close runs the opener's callback at once and then closes.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/DialogClosing.h"

namespace popshop {

class UpdateDialog : public engine::Component {
public:
    static inline const std::string CallbackTag = "UpdateDialogCallback";

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::ui::Text> updateMessageText;

    // Stores `onClose` (may be empty) and opens the notice over the screen.
    static void ShowDialog(std::function<void()> onClose);

protected:
    void Start() override;
};

}  // namespace popshop
