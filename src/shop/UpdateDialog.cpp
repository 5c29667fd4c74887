// The update notice: the next level's number in the message, the callback on close.
#include "shop/UpdateDialog.h"

#include "core/Const.h"
#include "core/LocalCacheManager.h"
#include "core/ScriptLocalization.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"

namespace popshop {

// Passes the opener's callback to the notice through the local cache: it is saved under
// CallbackTag before the scene is loaded, and the dialog's first close click takes it out and runs
// it.
void UpdateDialog::ShowDialog(std::function<void()> onClose) {
    LocalCacheManager::Save<std::function<void()>>(CallbackTag, std::move(onClose));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::Update, SceneType::Default);
}

void UpdateDialog::Start() {
    if (auto* text = updateMessageText.get())
        text->SetText(FormatTerm("System/LevelUpdateComingSoon", Const::MaxShopLevel + 1));
    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            auto callback = LocalCacheManager::Load<std::function<void()>>(CallbackTag, {});
            // Removed before the call, so that a callback which opens this notice again does not
            // lose the entry it has just saved.
            LocalCacheManager::Remove(CallbackTag);
            if (callback) callback();
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::Update);
        });
}

}  // namespace popshop
