// A dialog's canvas, backdrop and window.
#include "shell/scenes/DialogFrame.h"

#include "shell/templates/DialogBackdrop.h"
#include "shell/scenes/ShellUi.h"

namespace popshop::ui {

// Builds the parts common to the dialogs and returns pointers to them for the caller to fill in.
// The backdrop and the content are separate children of the canvas, so the content can be scaled
// without the backdrop. The window lies inside the content.
DialogFrame MakeDialogFrame(engine::Scene& scene, const std::string& titleTerm, engine::Vector2 windowSize,
                            int sortingOrder) {
    DialogFrame frame;
    frame.canvas = &MakeCanvas(scene, "Canvas", sortingOrder);
    frame.backdrop = TriggerOn(DialogBackdrop::Make(*frame.canvas));
    frame.content = &Fill(*frame.canvas, "Content");
    auto& panel = Picture(*frame.content, "Window", "UI/Common/Panel", {Center, {0.f, 0.f}, windowSize});
    frame.window = &static_cast<engine::ui::RectTransform&>(panel.transform());
    // Bar and title follow the window's width: a window 620 wide gets a bar of 580 and a title of
    // 560.
    Picture(*frame.window, "TitleBar", "UI/Common/Panel_Header", {Top, {0.f, -10.f}, {windowSize.x - 40.f, 96.f}});
    TermLabel(*frame.window, "Title", titleTerm, {Top, {0.f, -16.f}, {windowSize.x - 60.f, 84.f}}, 44, Hex("#5a3212"));
    return frame;
}

engine::ui::Button& MakeCloseCross(engine::ui::RectTransform& window) {
    return MakeButton(window, "CloseButton", "UI/Common/Icon_Close", "", {TopRight, {-6.f, -6.f}, {72.f, 72.f}});
}

}  // namespace popshop::ui
