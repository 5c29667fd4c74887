// The cooker's offer (scene AutomaticCookingMovie): its level, yield, running time and runs to the
// next level; a watched video starts a run of every owned recipe.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/DialogClosing.h"

namespace popshop {

class AutoCookDialog : public engine::Component {
public:
    static inline const std::string SuccessCallbackTag = "AutoCookDialogSuccessCallback";
    static inline const std::string CloseCallbackTag = "AutoCookDialogCloseCallback";

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton, movieButton;
    engine::Handle<engine::ui::Text> cookerLevelText, earnCountText, durationText, usesCountText;

    static void ShowDialog(std::function<void()> onSuccess, std::function<void()> onClose);
    // The watched video's part: the run starts, is saved, and the end is announced.
    static void StartRun();

protected:
    void Start() override;
};

}  // namespace popshop
