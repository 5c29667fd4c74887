// The cooker's progress dialog (scene AutomaticCookingConfirmation): the time left of the run and
// a marker climbing from the bottom to the top of the cooker as it cooks.
#pragma once
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/DialogClosing.h"

namespace popshop {

class AutoCookProgressView : public engine::Component {
public:
    static inline const std::string CallbackTag = "AutoCoolProgressCallback";

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::ui::Text> progressText;
    engine::Handle<engine::Animator> cookAnimator;
    engine::Handle<engine::ui::RectTransform> progressImage;
    float minProgressYPos = 0.f;
    float maxProgressYPos = 0.f;

    static void ShowDialog(std::function<void()> onClose);
    // "Time left" and the remaining time as h:mm:ss (a day count in front from a day on).
    static std::string ProgressText(int remainingSeconds);

protected:
    void Awake() override;
    void Start() override;

private:
    void Show(int remaining, int total);

    engine::SerialDisposable timerDisposable_;
};

}  // namespace popshop
