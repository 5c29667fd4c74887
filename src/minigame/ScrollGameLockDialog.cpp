// The locked mini-game's notice.
#include "minigame/ScrollGameLockDialog.h"

#include "core/Const.h"
#include "core/LocalCacheManager.h"
#include "core/ScriptLocalization.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"

namespace popshop {

void ScrollGameLockDialog::ShowDialog(std::function<void()> closeCallback) {
    LocalCacheManager::Save<std::function<void()>>(CallbackTag, std::move(closeCallback));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::MiniGameNotReleased, SceneType::Default);
}

void ScrollGameLockDialog::Start() {
    if (auto* text = messageText.get()) {
        std::string message = Translate("UI/ScrollGameLockMessage");
        if (auto at = message.find("{0}"); at != std::string::npos)
            message.replace(at, 3, std::to_string(Const::ScrollGameAvailableLevel));
        text->SetText(std::move(message));
    }
    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::MiniGameNotReleased,
                                      [] {
                                          auto callback = LocalCacheManager::Load<std::function<void()>>(CallbackTag, {});
                                          LocalCacheManager::Remove(CallbackTag);
                                          if (callback) callback();
                                      });
        });
}

}  // namespace popshop
