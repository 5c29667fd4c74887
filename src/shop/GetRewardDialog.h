// The rewarded-video offer (scene WatchMovieCoin): a window and a message for one reward type.
// On OK it plays a rewarded video; a watched video runs the opener's ok callback once, counts
// the video (GameData.adCount) and closes the offer; a failed one opens the video-failure notice
// instead. The coin-cold, coins-short and collect-corn types are notices without a video.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/DialogClosing.h"
#include "shell/GameScenes.h"

namespace popshop {

class GetRewardDialog : public engine::Component {
public:
    enum class RewardType {
        Coin = 0, CornField = 1, IncreaseCustomer = 2, PerfectPopcorn = 3, VipCustomer = 4, Butter = 5,
        StrawBerry = 6, Sale = 7, Cold = 8, UnCoin = 9, CollectCorn = 10
    };

    static inline const std::string OkCallbackTag = "GetRewardDialogOkCallbackTag";
    static inline const std::string CloseCallbackTag = "GetRewardDialogCloseCallbackTag";
    static inline const std::string RewardTypeTag = "GetRewardDialogRewardTypeTag";

    using Callback = std::function<void()>;
    // Plays a rewarded video for a placement and reports exactly one of success or failure. The
    // publisher's rewarded video by default; tests put a stand-in of their own here.
    using VideoPlayer = std::function<void(const std::string& placement, Callback success, Callback failure)>;
    static VideoPlayer videoPlayer;

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton, okButton, okCornButton;
    engine::Handle<engine::ui::Text> messageText;
    engine::Handle<engine::GameObject> narrowWindow, normalWindow, movieObject;
    engine::Handle<engine::GameObject> coinObject, fertilizerObject, publicityObject, vipObject, butterObject,
        strawBerryObject;

    // Stores the callbacks (either may be empty) and the type, and opens the offer.
    static void ShowDialog(RewardType rewardType, Callback okCallback, Callback closeCallback);
    // ShowDialog with one type each.
    static void ShowCoinDialog(Callback okCallback, Callback closeCallback);
    static void ShowCornFieldDialog(Callback okCallback, Callback closeCallback);
    static void ShowIncreaseCustomerDialog(Callback okCallback, Callback closeCallback);
    static void ShowPerfectPopcornDialog(Callback okCallback, Callback closeCallback);
    static void ShowVipCustomerDialog(Callback okCallback, Callback closeCallback);
    static void ShowButterDialog(Callback okCallback, Callback closeCallback);
    static void ShowStrawBerryDialog(Callback okCallback, Callback closeCallback);
    static void ShowSaleVideoDialog(Callback okCallback, Callback closeCallback);
    static void ShowColdVideoDialog(Callback okCallback, Callback closeCallback);
    static void ShowUnColdDialog(Callback okCallback, Callback closeCallback);
    static void ShowCollectCornDialog(Callback okCallback, Callback closeCallback);
    // Plays a video for the placement; success runs the callback, counts the video, saves the
    // record (the count buys recipes, so it is kept at once) and unloads `unloadScene`; failure
    // (no network, no video ready, closed early) opens the failure notice and unloads
    // `unloadScene`, with nothing run or counted.
    static void ShowRewardVideo(GameScenes unloadScene, const std::string& placement, Callback successCallback);

    const std::string& Position() const { return position_; }

protected:
    void Start() override;

private:
    void OnOk();

    std::string position_;
    std::string buttonName_;
    std::string rewardOrigin_;
    bool cornCollect_ = false;
};

// The notice that a video could not be played (scene WatchMovieFailure); its text is fixed.
class VideoFailToLoadDialog : public engine::Component {
public:
    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> closeButton;

protected:
    void Start() override;
};

}  // namespace popshop
