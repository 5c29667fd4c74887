// The exit confirmation: a dialog the back key opens when nothing else wants it. Its exit button
// quits the app; its back and close buttons close it (first click of either only).
#pragma once
#include "engine/core/Component.h"
#include "shell/DialogClosing.h"

namespace popshop {

class ApplicationExitConfirmDialogManager : public engine::Component {
public:
    // Scene wiring.
    AnimatorTrigger backgroundAnimator;
    ClickStream backButton;
    ClickStream closeButton;
    ClickStream exitButton;

    // Opens the dialog; the only one loaded as ManualUnloadOnly.
    static void ShowDialog();
    // One frame later the dialog's scene unloads.
    void OnHide();
    void OnExit();

protected:
    void Start() override;
};

}  // namespace popshop
