// The customisation's first-visit explanation (scene CustomizeExplanation).
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "shell/DialogClosing.h"

namespace popshop {

// Shows the explanation scene and runs the caller's callback when it is closed; the static
// ShowDialog and the scene's own instance share nothing but the cache entry under CallbackTag.
class ShopCustomizeTutorialDialog : public engine::Component {
public:
    static inline const std::string CallbackTag = "ShopCustomizeTutorialDialogCallback";

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton;

    // An empty callback is allowed; closing then just skips it.
    static void ShowDialog(std::function<void()> callback);

protected:
    void Start() override;
};

}  // namespace popshop
