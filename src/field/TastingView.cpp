/*
 * Opens the tasting dialog and runs it until it closes. ShowDialog puts the choices and both
 * callbacks into the local cache and then loads the scene, where Start takes them out again, so
 * the save has to come first. Start follows the choices for as long as the component lives, and
 * both buttons end in CloseThen.
 */
#include "field/TastingView.h"

#include "core/BehaviourExtensions.h"
#include "core/LocalCacheManager.h"
#include "core/TransformExtensions.h"
#include "engine/core/Object.h"
#include "engine/rx/Rx.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"

namespace popshop {

void TastingView::ShowDialog(engine::Observable<Choice> choices, std::function<void()> close,
                             std::function<void()> tasting) {
    LocalCacheManager::Save<Data>(TastingDataTag, Data{std::move(choices), std::move(close), std::move(tasting)});
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::Tasting, SceneType::Default);
}

void TastingView::Start() {
    const Data data = LocalCacheManager::Load<Data>(TastingDataTag);
    data.choices
        .Subscribe([this](const Choice& choice) {
            // The flavour can be none: the name is then emptied and the old icon goes without a
            // new one.
            const ProductData* product = choice.second.get();
            if (auto* label = popcornName.get()) label->SetText(product ? product->Name() : std::string());
            if (auto* target = packageImageTarget.get()) {
                TransformExtensions::DestroyAllChildrens(*target);
                if (product)
                    if (const auto* icon = product->GetIconPrefab()) engine::Object::Instantiate(*icon, target);
            }
        })
        .AddTo(*this);
    // The callback is copied into the lambda, because data ends with Start and the click comes
    // later.
    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this, callback = data.close] { CloseThen(callback); });
    if (auto* tasting = tastingButton.get())
        OnClickAsObservable(*tasting)
            .ThrottleFirst(TastingTapThrottle)
            .Subscribe([this, callback = data.tasting](engine::Unit) { CloseThen(callback); })
            .AddTo(*this);
}

void TastingView::CloseThen(std::function<void()> callback) {
    if (backgroundAnimator) backgroundAnimator(DialogClosing::CloseTrigger);
    BehaviourExtensions::CallWaitForSeconds(*this, CloseSeconds, [callback] {
        // The callback runs while the dialog's scene is still loaded; an empty one is skipped and
        // the scene unloads all the same.
        if (callback) callback();
        TransitionManager::Instance().UnloadScene(GameScenes::Tasting);
    });
}

}  // namespace popshop
