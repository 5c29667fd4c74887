// The coins-earned dialog.
#include "shop/CoinGetDialog.h"

#include "core/LocalCacheManager.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"

namespace popshop {

// The dialog lives in a scene of its own, so its arguments travel through the cache and a static
// flag. Each has one slot: a second call replaces the values of the first.
void CoinGetDialog::ShowDialog(int amount, std::function<void()> closeCallback, bool isInter) {
    LocalCacheManager::Save<std::function<void()>>(CallbackTag, std::move(closeCallback));
    LocalCacheManager::Save<int>(AmountTag, amount);
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::WatchMovieCoinGet, SceneType::Default);
    textInter = isInter;
}

void CoinGetDialog::Start() {
    if (auto* line = Intertext.get()) line->SetActive(textInter);
    // Falls back to 0 when no amount was stored.
    if (auto* text = messageText.get()) text->SetText(std::to_string(LocalCacheManager::Load<int>(AmountTag, 0)));
    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            // The callback is fetched at closing, not in Start, so whatever the slot holds at that
            // moment runs; the empty default makes a missing one harmless.
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::WatchMovieCoinGet,
                                      [] {
                                          auto callback = LocalCacheManager::Load<std::function<void()>>(CallbackTag, {});
                                          if (callback) callback();
                                      });
        });
}

}  // namespace popshop
