// A mission tab's looks.
#include "shop/MissionTabView.h"

#include "engine/rx/OwnerStreams.h"
#include "shell/UiStreams.h"

namespace popshop {

engine::Observable<engine::Unit> MissionTabView::ClickObservable() {
    auto* tab = button.get();
    if (!tab) return engine::Observable<engine::Unit>();
    return OnClickAsObservable(*tab).TakeUntilDestroy(*this);
}

void MissionTabView::SetToggle(bool active) {
    if (auto* on = onObject.get()) on->SetActive(active);
    if (auto* off = offObject.get()) off->SetActive(!active);
}

void MissionTabView::SetIndicator(bool active) {
    if (auto* badge = indicator.get()) badge->SetActive(active);
}

}  // namespace popshop
