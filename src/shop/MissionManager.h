// The mission dialog (scene Mission): its opener and its close. The tabs, rows and rewards come
// with the shop; until then the dialog shows its frame and closes by the shared convention.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "shell/DialogClosing.h"

namespace popshop {

class MissionManager : public engine::Component {
public:
    static inline const std::string MissionDataTag = "MissionData";
    static inline const std::string CallbackTag = "MissionManagerCallback";
    static inline const std::string AchievedCallbackTag = "MissionManagerAchievedCallback";

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton;

    // Stores both callbacks and opens the Mission dialog over the current screen.
    static void ShowDialog(std::function<void()> onClose, std::function<void(bool)> onAchieved);

protected:
    void Start() override;

private:
    std::function<void(bool)> onAchieved_;
};

}  // namespace popshop
