// The extra-play offer of the mini-game (scene WatchMovieMiniGame): while plays are left today
// it offers a rewarded video for one more; once all are used it shows the time until the count
// is cleared. A watched video runs the opener's success callback; a failed one pays nothing.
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

class ScrollGameWatchVideoDialog : public engine::Component {
public:
    static inline const std::string SuccessCallbackTag = "ScrollGameDialogSuccessCallback";
    static inline const std::string CloseCallbackTag = "ScrollGameDialogCloseCallback";
    static inline const std::string VideoPlacement = "MiniGameReward";
    static inline const std::string ButtonName = "MiniGameRewardButton";

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton, closeButton2, movieButton;
    engine::Handle<engine::GameObject> watchMovieObject, waitObject;
    engine::Handle<engine::ui::Text> playCountText, timeLimitText;

    // Either callback may be empty.
    static void ShowDialog(std::function<void()> onSuccess, std::function<void()> onClose);

protected:
    void Start() override;

private:
    void Close();
    void WatchVideo();
    bool closing_ = false;
};

}  // namespace popshop
