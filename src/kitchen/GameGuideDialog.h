// The pan mini-game's explanation (scene FryingPanExplanation), shown before the first play of
// the first-run tutorial; its close runs the opener's action.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "shell/DialogClosing.h"

namespace popshop {

class GameGuideDialog : public engine::Component {
public:
    static inline const std::string CallbackTag = "GameGuideDialogCallback";

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton;

    static void ShowDialog(std::function<void()> onClose);

protected:
    void Start() override;
};

}  // namespace popshop
