/*
 * Fills the dialog from the cached shop row and closes the scene at the first tap on the close
 * button. The row is read once, in Start, so it must be cached before the scene opens. Without a
 * row the texts and picture stay as they were, but closing still works.
 */
#include "shop/ShopItemDetailView.h"

#include <memory>

#include "core/LocalCacheManager.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"
#include "shop/ShopData.h"

namespace popshop {

void ShopItemDetailView::Start() {
    if (const auto row = LocalCacheManager::Load<std::shared_ptr<ShopData>>(ItemDetailTag, nullptr)) {
        if (auto* t = name.get()) t->SetText(row->Name());
        if (auto* t = text.get()) t->SetText(row->Text());
        if (auto* target = iconTarget.get()) row->ShowPrefabIn(*target);
    }
    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [this] {
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::ShoppingExplanation);
        });
}

}  // namespace popshop
