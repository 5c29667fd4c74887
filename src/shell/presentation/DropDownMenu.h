// An options panel that unfolds from a gear button and folds back: the panel's size moves
// towards its target at `collapseTime` size units a second (despite the name), the gear turns
// to 45° open / 90° folded over 0.2 s with an ease in and out, and a new press anywhere folds
// an open menu unless it lands on UI while the selected object is tagged "DropDownMenu" (the
// menu's own buttons). The mouse press stands for the touch.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace popshop {

class DropDownMenu : public engine::Component {
public:
    static inline const std::string MenuTag = "DropDownMenu";
    static constexpr float GearSeconds = 0.2f;
    static constexpr float collapsedRotation = 90.f;
    static constexpr float openRotation = 45.f;

    engine::Handle<engine::ui::Button> settingsButton;
    engine::Handle<engine::ui::RectTransform> dropDownRectTransform;
    bool autoCollapseOnScreenPress = true;
    bool openVertical = true;
    float collapseTime = 2000.f;  // size units per second

    bool IsCollapsed() const { return optionsMenuCollapsed_; }
    bool IsAnimating() const { return isAnimating_; }

    void openCollapseMenu();
    void collapseMenu();
    void setCollapsed();

protected:
    void Start() override;
    void Update() override;

private:
    void TurnGear();

    engine::Vector2 collapsedSize_, openSize_;
    bool optionsMenuCollapsed_ = true;
    engine::Vector2 targetSize_;
    float targetRotation_ = collapsedRotation;
    bool isAnimating_ = false;
    engine::Coroutine gear_;
};

}  // namespace popshop
