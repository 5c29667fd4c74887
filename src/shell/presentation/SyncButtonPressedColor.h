// Makes listed graphics (and every graphic below the button) follow the button's pressed tint
// while it is held: darker on press and when the finger slides back on, back to their recorded
// colours on release and when it slides off. Fades take `fadeDuration`; the button's
// interactable flag is not consulted.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "shell/presentation/ColorFades.h"

namespace popshop {

class SyncButtonPressedColor : public engine::Component,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler,
                               public engine::IPointerEnterHandler,
                               public engine::IPointerExitHandler {
public:
    float fadeDuration = 0.1f;
    std::vector<engine::Handle<engine::ui::Graphic>> syncGraphics;  // set in the scene; children are added

    bool IsPressed() const { return isPressed_; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    void ChangeColor(engine::Color tint);
    void ToDefaultColor();
    void ForgetFadesLater();

    engine::Handle<engine::ui::Button> button_;
    std::vector<engine::Color> graphic2DefaultColorMap_;  // by position in syncGraphics
    bool isPressed_ = false;
    ColorFades fades_;
};

}  // namespace popshop
