// The header bar of the main screens: opens settings, missions and information (first click per
// second), the shop customisation (first click), and shows the mission badge.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace popshop {

class HeaderManager : public engine::Component {
public:
    static constexpr double ButtonThrottleSeconds = 1.0;

    engine::Handle<engine::ui::Button> settingButton, missionButton, informationButton;
    engine::Handle<engine::GameObject> missionIndicator;
    engine::Handle<engine::ui::Button> customizeButton;

    bool IsOpenMission() const { return isOpenMission_; }

protected:
    void Start() override;

private:
    void OpenMission();
    void ShowBadge(bool shown);
    bool isOpenMission_ = false;
};

}  // namespace popshop
