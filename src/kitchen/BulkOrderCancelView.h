// The cancel confirmation of a bulk order (scene BulkOrderCancel): the reward given up, a close
// button and the cancel button, which runs the opener's action.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/DialogClosing.h"

namespace popshop {

class BulkOrderCancelView : public engine::Component {
public:
    static inline const std::string CallbackTag = "BulkOrderCancelViewCallback";

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton, cancelButton;
    engine::Handle<engine::ui::Text> coinText, heartText;

    static void ShowDialog(std::function<void()> onComplete);

protected:
    void Start() override;

private:
    bool closing_ = false;
};

}  // namespace popshop
