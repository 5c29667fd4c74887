// The header bar of the main screens: opens settings, missions and information (first click per
// second), the shop customisation (every click), and shows the mission badge. A button whose
// screen is not in the game yet says so once and does nothing, and works once the screen comes.
#pragma once
#include <set>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "shell/GameScenes.h"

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
    // Whether the screen can be opened; logs the first miss of each screen.
    bool IsBuilt(GameScenes scene);
    bool isOpenMission_ = false;
    std::set<GameScenes> toldMissing_;
};

}  // namespace popshop
