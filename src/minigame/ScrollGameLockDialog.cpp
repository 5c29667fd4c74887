// The locked mini-game's notice.
#include "minigame/ScrollGameLockDialog.h"

#include "core/Const.h"
#include "core/LocalCacheManager.h"
#include "core/ScriptLocalization.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"

namespace popshop {

// Opens a notice scene on top of the current one and runs the opener's callback after that scene
// has been closed. ShowDialog leaves the callback in LocalCacheManager under CallbackTag, because
// the dialog component comes into being with the loaded scene and can't be handed it directly.
// Start fills the message and wires the close button, whose handler takes the callback out again.
void ScrollGameLockDialog::ShowDialog(std::function<void()> closeCallback) {
    LocalCacheManager::Save<std::function<void()>>(CallbackTag, std::move(closeCallback));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::MiniGameNotReleased, SceneType::Default);
}

void ScrollGameLockDialog::Start() {
    if (auto* text = messageText.get())
        text->SetText(FormatTerm("System/ScrollGameNotReleaseDialog", Const::ScrollGameAvailableLevel));
    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::MiniGameNotReleased,
                                      [] {
                                          // The entry is removed before the call, so a callback
                                          // that opens this dialog again doesn't lose the new one
                                          // it saves.
                                          auto callback = LocalCacheManager::Load<std::function<void()>>(CallbackTag, {});
                                          LocalCacheManager::Remove(CallbackTag);
                                          if (callback) callback();
                                      });
        });
}

}  // namespace popshop
