// The publisher kit's buttons: privacy page, store review, follow-us pop-up, banner and native
// toggles, rewarded-video and interstitial tests, and more games with its badge.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "services/NativeAd.h"
#include "services/ui/QLButton.h"

namespace popshop::Quenlor {

class PrivacyPolicyButton : public QLButton {
public:
    void OnClick() override;
};

class FeedbackButton : public QLButton {
public:
    void OnClick() override;
};

class FollowUsButton : public QLButton {
public:
    void OnClick() override;
};

class BannerButton : public QLButton {
public:
    // Starts false to match the "Banner" label that Awake writes; the two must change together.
    bool show = false;
    engine::Handle<engine::ui::Text> text;
    void OnClick() override;

protected:
    void Awake() override;
};

class NativeButton : public QLButton {
public:
    bool show = false;
    engine::Handle<engine::ui::Text> text;
    // May be left unset: the click then skips showing the ad but still changes the label and the
    // flag.
    engine::Handle<NativeAd> nativeAd;
    void OnClick() override;

protected:
    void Awake() override;
};

class RewardVideoButton : public QLButton {
public:
    // The message the pop-up shows from the first callback of ShowRV.
    static constexpr const char* SuccessText = "播放成功！可以给奖励！";
    void OnClick() override;
    void test();
    void success() {}
};

enum class IVNumber { Inter1 = 0, Inter2 = 1 };

class InterVideoButton : public QLButton {
public:
    // Decides whether the button stays on screen: OnEnable deactivates the object for Inter2.
    IVNumber iVNumber = IVNumber::Inter1;

protected:
    void OnEnable() override;
};

// Keeps the base's empty OnClick, yet Awake still removes the listeners bound to the engine button
// earlier.
class SettingPopViewButton : public QLButton {};

class MoreGameButton : public QLButton {
public:
    engine::Handle<engine::GameObject> red;
    void OnClick() override;

protected:
    void OnEnable() override;

private:
    // Runs on enabling and after each click; without a badge object it does nothing.
    void ShowBadge();
};

}  // namespace popshop::Quenlor
