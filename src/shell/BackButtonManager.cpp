// Back-key handling: the newest stacked handler, else the fallback.
#include "shell/BackButtonManager.h"

#include <exception>

#include "core/ActionExtensions.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "services/bridge/DesktopAdPanel.h"

namespace popshop {

void BackButtonManager::Awake() { genericBackAction_ = ActionExtensions::EmptyAction; }

void BackButtonManager::SetGenericAction(std::function<void()> action) {
    genericBackAction_ = action ? std::move(action) : ActionExtensions::EmptyAction;
}

void BackButtonManager::SetAction(BackAction action) { backActionStack_.push_back(std::move(action)); }

void BackButtonManager::SetAction(std::function<void()> action) {
    backActionStack_.push_back([action = std::move(action)](bool) {
        if (action) action();
    });
}

void BackButtonManager::PopAction() { PopAndRun(false); }

void BackButtonManager::DestroyOneAction() {
    if (!backActionStack_.empty()) backActionStack_.pop_back();
}

void BackButtonManager::PopAndRun(bool byBackKey) {
    // A failing handler must not reach the frame loop: the press is simply consumed.
    try {
        if (backActionStack_.empty()) return;
        BackAction action = std::move(backActionStack_.back());
        backActionStack_.pop_back();
        if (action) action(byBackKey);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("back handler failed: ") + e.what());
    } catch (...) {
        engine::Log::Warning("back handler failed");
    }
}

void BackButtonManager::Update() {
    if (!isEnable_ || !engine::Input::backKeyDown()) return;
    // An ad on screen takes the back key, as an ad's own screen does on a phone.
    if (DesktopAdPanel::Current()) return;
    if (backActionStack_.empty())
        genericBackAction_();
    else
        PopAndRun(true);
}

}  // namespace popshop
