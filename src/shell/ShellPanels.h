// Shell components with no behaviour of their own: the yes/no marker, the purchase notice
// panel, and the debug entries that never show in the game.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace popshop {

class DialogYesNo : public engine::Component {};

class PurchaseInfomationDialog : public engine::Component {
public:
    engine::Handle<engine::ui::Text> titleText, explanationText;
    // Shows the panel with both texts.
    void OnUpdateInfomation(const std::string& title, const std::string& explanation);
};

// Removes its own object as soon as it starts: the debug entry never shows.
class DebugOptionButton : public engine::Component {
public:
    engine::Handle<engine::ui::Button> debugOptionButton;

protected:
    void Start() override;
};

class DebugOptionManager : public engine::Component {
public:
    static inline const std::string DebugPrevScene = "DebugPrevScene";
};

}  // namespace popshop
