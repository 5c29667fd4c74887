// The "coins earned" dialog: shows the amount (with an extra line when the coins follow an
// interstitial ad) and, 0.25 s after its close button, runs the opener's callback, where the
// opener pays the coins.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/DialogClosing.h"

namespace popshop {

class CoinGetDialog : public engine::Component {
public:
    static inline const std::string CallbackTag = "CoinGetDialogCallback";
    static inline const std::string AmountTag = "CoinGetDialogAmount";
    static inline bool textInter = false;

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::ui::Text> messageText;
    engine::Handle<engine::GameObject> Intertext;

    static void ShowDialog(int amount, std::function<void()> closeCallback, bool isInter);

protected:
    void Start() override;
};

}  // namespace popshop
