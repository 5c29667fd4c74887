// A dialog's canvas, backdrop and window.
#include "shell/scenes/DialogFrame.h"

#include "engine/core/Handle.h"
#include "shell/scenes/ShellUi.h"

namespace popshop::ui {

DialogFrame MakeDialogFrame(engine::Scene& scene, const std::string& title, engine::Vector2 windowSize,
                            int sortingOrder) {
    DialogFrame frame;
    frame.canvas = &MakeCanvas(scene, "Canvas", sortingOrder);
    auto& backdrop = Fill(*frame.canvas, "Backdrop").gameObject().AddComponent<engine::ui::Image>();
    backdrop.color = Hex("#000000", 0.55f);
    engine::Handle<engine::ui::Image> fade(backdrop);
    frame.backdrop = [fade](const std::string& trigger) {
        if (auto* image = fade.get(); image && trigger == DialogClosing::CloseTrigger) image->color.a = 0.f;
    };
    frame.content = &Fill(*frame.canvas, "Content");
    auto& panel = Picture(*frame.content, "Window", "UI/Common/Panel", {Center, {0.f, 0.f}, windowSize});
    frame.window = &static_cast<engine::ui::RectTransform&>(panel.transform());
    Picture(*frame.window, "TitleBar", "UI/Common/Panel_Header", {Top, {0.f, -10.f}, {windowSize.x - 40.f, 96.f}});
    Label(*frame.window, "Title", title, {Top, {0.f, -16.f}, {windowSize.x - 60.f, 84.f}}, 44, Hex("#5a3212"));
    return frame;
}

}  // namespace popshop::ui
