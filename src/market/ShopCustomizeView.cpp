// The customise level and the screen's two buttons.
#include "market/ShopCustomizeView.h"

#include "engine/base/CompositeFormat.h"
#include "engine/rx/OwnerStreams.h"
#include "shell/UiStreams.h"

namespace popshop {

// Writes the level label and offers the two buttons' clicks as streams, leaving the reaction to
// the subscriber.
void ShopCustomizeView::SetLevel(int level) {
    if (auto* text = levelText.get()) text->SetText(engine::Format("Lv.{0}", level));
}

engine::Observable<engine::Unit> ShopCustomizeView::OnCloseObservable() {
    // The stream ends with the view, so a subscriber gets no clicks after its destruction. An
    // empty handle is not dereferenced but gives a default-built observable.
    return closeButton ? OnClickAsObservable(*closeButton).TakeUntilDestroy(*this) : engine::Observable<engine::Unit>();
}

engine::Observable<engine::Unit> ShopCustomizeView::OnClickInfoObservable() {
    return infoButton ? OnClickAsObservable(*infoButton).TakeUntilDestroy(*this) : engine::Observable<engine::Unit>();
}

}  // namespace popshop
