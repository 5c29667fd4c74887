// What the publisher kit's buttons do.
#include "services/ui/QLButtons.h"

#include "services/LogTool.h"
#include "services/QuenlorAdManager.h"
#include "services/QuenlorUtils.h"
#include "services/ui/FollowUsView.h"
#include "services/ui/MoreGameManager.h"
#include "services/ui/PopupView.h"

namespace popshop::Quenlor {
namespace {

void SetLabel(const engine::Handle<engine::ui::Text>& text, const char* label) {
    if (auto* t = text.get()) t->SetText(label);
}

}  // namespace

void PrivacyPolicyButton::OnClick() {
    LogTool::DebugLog("Privacy button clicked");
    QuenlorUtils::OpenPrivacyURL();
}

void FeedbackButton::OnClick() { QuenlorUtils::OpenReviewURL(); }

void FollowUsButton::OnClick() { FollowUsView::Show(); }

// The base Awake must run as well: it binds the click to OnClick, and without it the button would
// show its label but not respond.
void BannerButton::Awake() {
    QLButton::Awake();
    SetLabel(text, "Banner");
}

void BannerButton::OnClick() {
    // The label names what the next click will do: the first click shows the banner and writes
    // "HideBanner", the second hides it and writes "Banner".
    if (show) {
        QuenlorAdManager::Instance().HideBanner();
        SetLabel(text, "Banner");
    } else {
        QuenlorAdManager::Instance().ShowBanner();
        SetLabel(text, "HideBanner");
    }
    show = !show;
}

void NativeButton::Awake() {
    QLButton::Awake();
    SetLabel(text, "Native");
}

void NativeButton::OnClick() {
    if (show) {
        QuenlorAdManager::Instance().HideNative(true);
        SetLabel(text, "Native");
    } else {
        if (auto* ad = nativeAd.get()) ad->ShowNativeAd();
        SetLabel(text, "HideNative");
    }
    // The flag follows the clicks, not the ad's own state, so each click switches sides.
    show = !show;
}

void RewardVideoButton::OnClick() {
    QLRewardAd::ShowRV("test", [] { PopupView::Show(nullptr, false, SuccessText, true); }, [] {}, false);
}

void RewardVideoButton::test() { QLRewardAd::ShowRV("test", [] {}, [] {}, false); }

void InterVideoButton::OnEnable() {
    // Inter2 switches its object off as soon as it is enabled; Inter1 stays visible.
    if (iVNumber == IVNumber::Inter2) gameObject().SetActive(false);
}

void MoreGameButton::OnEnable() { ShowBadge(); }

void MoreGameButton::OnClick() {
    MoreGameManager::Instance().OnClick();
    // Asked again after the click, because handling it may change whether the badge is due.
    ShowBadge();
}

void MoreGameButton::ShowBadge() {
    // ShowRed's answer is applied both ways, so the badge is also switched off here.
    if (auto* badge = red.get()) badge->SetActive(MoreGameManager::Instance().ShowRed());
}

}  // namespace popshop::Quenlor
