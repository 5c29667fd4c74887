// The interstitial tip.
#include "services/InterTipPopupView.h"

#include "engine/core/GameObject.h"
#include "services/LogTool.h"

namespace popshop {

void InterTipPopupView::Show(std::function<void()> closeAction) {
    LogTool::DebugLog("InterTipPopupView Show .");
    s_closeCallback = std::move(closeAction);
    engine::GameObject* tip = engine::Object::Instantiate(TemplatePath);
    if (!tip) return;
    tip->transform().SetLocalScale({1.f, 1.f, 1.f});
    s_interTipPopupView = tip->GetComponent<InterTipPopupView>();
}

void InterTipPopupView::OnEnable() {
    LogTool::DebugLog("InterTipPopupView OnEnable");
    // The countdown starts when the tip is enabled, so Show needs no timer of its own.
    StartCoroutine(HideLater());
}

engine::Routine InterTipPopupView::HideLater() {
    co_await engine::WaitForSeconds(ShowSeconds);
    Hide();
}

void InterTipPopupView::Hide() {
    std::function<void()> action = std::move(s_closeCallback);
    // The callback is cleared before it runs, so an action that calls Show again keeps its new
    // callback, and a second Hide finds nothing to run.
    s_closeCallback = nullptr;
    if (action) action();
    gameObject().SetActive(false);
    engine::Object::Destroy(gameObject());
}

void InterTipPopupView::OnDestroy() {
    // Only the tip currently held may clear the shared callback; an older tip destroyed late must
    // not wipe the newer one's.
    if (s_interTipPopupView.get() == this) s_closeCallback = nullptr;
}

}  // namespace popshop
