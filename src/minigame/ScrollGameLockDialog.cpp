// The locked mini-game's notice.
#include "minigame/ScrollGameLockDialog.h"

#include "core/Const.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/FormatError.h"
#include "engine/base/Log.h"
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
        const std::string message = Translate("UI/ScrollGameLockMessage");
        try {
            text->SetText(engine::Format(message, Const::ScrollGameAvailableLevel));
        } catch (const engine::FormatError& e) {
            // A broken text table must not take the dialog down: show the text as it stands.
            engine::Log::Warning(std::string("UI/ScrollGameLockMessage: ") + e.what());
            text->SetText(message);
        }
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
