// A mission tab's looks.
#include "shop/MissionTabView.h"

#include "core/GameObjectExtensions.h"
#include "engine/rx/OwnerStreams.h"
#include "shell/UiStreams.h"

namespace popshop {

// Without a button the caller gets a default-constructed stream, not an error. With one, the
// stream is tied to this component's life rather than to the button's.
engine::Observable<engine::Unit> MissionTabView::ClickObservable() {
    auto* tab = button.get();
    if (!tab) return engine::Observable<engine::Unit>();
    return OnClickAsObservable(*tab).TakeUntilDestroy(*this);
}

// One flag drives both looks in opposite directions, so each call leaves one of them on and the
// other off.
void MissionTabView::SetToggle(bool active) {
    GameObjectExtensions::SetActive(onObject, active);
    GameObjectExtensions::SetActive(offObject, !active);
}

void MissionTabView::SetIndicator(bool active) {
    GameObjectExtensions::SetActive(indicator, active);
}

}  // namespace popshop
