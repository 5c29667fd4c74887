// The publisher's generic pop-up (template "Quenlor/PopupView"): a text with one OK button, or OK
// and Cancel, and an optional close button. Show keeps one pop-up: a second Show while one is
// open reuses it with the new text, layout and callback. OK closes it and then runs the callback;
// close and Cancel only close it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace popshop {

class PopupView : public engine::Component {
public:
    static constexpr const char* TemplatePath = "Quenlor/PopupView";

    static void Show(std::function<void()> callback, bool showClose, const std::string& text, bool oneButton);
    // The pop-up on screen (null when none). Good for this frame.
    static PopupView* Current();

    // Set by the template.
    engine::Handle<engine::GameObject> closeButton, yesBtn01, yesBtn02, cancelBtn02;
    engine::Handle<engine::ui::Text> descriptionText;

    // The buttons' handlers.
    void OnClose();
    void OnOK();

    static inline engine::Handle<PopupView> instance;
    static inline engine::Handle<engine::GameObject> s_popup;
    static inline std::function<void()> s_callback;

protected:
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace popshop
