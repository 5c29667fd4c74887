// The "not yet available" dialog of the locked mini-game: tells the shop level needed and closes
// by the shared dialog close.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/DialogClosing.h"

namespace popshop {

class ScrollGameLockDialog : public engine::Component {
public:
    static inline const std::string CallbackTag = "MiniGameNotReleasedDialogCallback";

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::ui::Text> messageText;

    static void ShowDialog(std::function<void()> closeCallback = {});

protected:
    void Start() override;
};

}  // namespace popshop
