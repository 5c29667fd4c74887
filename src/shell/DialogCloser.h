// Closes an in-scene panel that is not a scene of its own: on the first click of its button
// the panel shrinks away, the backdrop fades, and 0.25 s later the parent is switched off.
// Shown again, it is whole and listens for its next first click.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"
#include "shell/DialogClosing.h"

namespace popshop {

class DialogCloser : public engine::Component {
public:
    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Disposable armed_;
};

}  // namespace popshop
