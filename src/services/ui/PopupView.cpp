// The publisher pop-up.
#include "services/ui/PopupView.h"

#include "core/GameObjectExtensions.h"
#include "engine/base/Log.h"

namespace popshop {

// Manages one shared pop-up through static handles and a single static callback. Show creates the
// object or reuses the open one, then applies text and buttons; OnOK closes it before running the
// callback.
PopupView* PopupView::Current() {
    engine::GameObject* popup = s_popup.get();
    return popup ? popup->GetComponent<PopupView>() : nullptr;
}

void PopupView::Show(std::function<void()> callback, bool showClose, const std::string& text, bool oneButton) {
    // Replaces the callback of a pop-up still open, so the earlier one is dropped without running.
    s_callback = std::move(callback);
    if (!s_popup.get()) {
        engine::GameObject* made = engine::Object::Instantiate(TemplatePath);
        if (!made) return;  // logged by Instantiate
        made->transform().SetLocalScale({1.f, 1.f, 1.f});
        s_popup = made;
    }
    PopupView* view = Current();
    if (!view) {
        engine::Log::Error(std::string("the template ") + TemplatePath + " has no PopupView");
        return;
    }
    GameObjectExtensions::SetActive(view->closeButton, showClose);
    if (auto* label = view->descriptionText.get()) label->SetText(text);
    // With oneButton only yesBtn01 shows; otherwise yesBtn02 and cancelBtn02 show as a pair.
    GameObjectExtensions::SetActive(view->yesBtn01, oneButton);
    GameObjectExtensions::SetActive(view->yesBtn02, !oneButton);
    GameObjectExtensions::SetActive(view->cancelBtn02, !oneButton);
}

void PopupView::OnEnable() { instance = this; }

void PopupView::OnClose() {
    if (s_popup.get() == &gameObject()) s_popup.reset();  // a Show from here on makes a new one
    gameObject().SetActive(false);
    engine::Object::Destroy(gameObject());
}

void PopupView::OnOK() {
    // Taken first: the callback may show the next pop-up, which keeps a callback of its own.
    std::function<void()> callback = s_callback;
    // Closing first clears s_popup, so a Show inside the callback builds a new pop-up and does not
    // reuse the one being destroyed.
    OnClose();
    if (callback) callback();
}

void PopupView::OnDestroy() {
    if (instance.get() == this) instance.reset();
    // If a newer pop-up is already open, s_callback belongs to it and must survive this older
    // object's destruction.
    if (!s_popup.get() || s_popup.get() == &gameObject()) s_callback = nullptr;
    if (auto* label = descriptionText.get()) label->SetText("");
}

}  // namespace popshop
