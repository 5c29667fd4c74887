// The mission dialog's opener; the dialog itself (its tabs and rewards) comes with the shop.
#pragma once
#include <functional>
#include <string>

namespace popshop {

class MissionManager {
public:
    static inline const std::string MissionDataTag = "MissionData";
    static inline const std::string CallbackTag = "MissionManagerCallback";
    static inline const std::string AchievedCallbackTag = "MissionManagerAchievedCallback";

    // Stores both callbacks and opens the Mission dialog over the current screen.
    static void ShowDialog(std::function<void()> onClose, std::function<void(bool)> onAchieved);
};

}  // namespace popshop
