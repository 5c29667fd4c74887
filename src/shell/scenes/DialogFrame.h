// The frame every shell dialog is built in: a canvas over the screen, a darkening backdrop that
// fades when the dialog closes, and a window panel with a title (a localisation term); the controller goes on the
// window, whose parent is the content the close shrinks away.
#pragma once
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "shell/DialogClosing.h"

namespace popshop::ui {

struct DialogFrame {
    engine::ui::RectTransform* canvas = nullptr;
    engine::ui::RectTransform* content = nullptr;  // the window's parent
    engine::ui::RectTransform* window = nullptr;
    AnimatorTrigger backdrop;                        // the shared backdrop animator
};

DialogFrame MakeDialogFrame(engine::Scene& scene, const std::string& titleTerm, engine::Vector2 windowSize,
                            int sortingOrder = 100);
// The close cross in the window's top-right corner.
engine::ui::Button& MakeCloseCross(engine::ui::RectTransform& window);

}  // namespace popshop::ui
