// The phone's looks.
#include "kitchen/BulkOrderIndicatorView.h"

#include "core/GameObjectExtensions.h"
#include "engine/rx/OwnerStreams.h"
#include "shell/UiStreams.h"

namespace popshop {

// Passes on the phone's taps until the view is destroyed, and sets its animation, title, balloon
// and badge from the flags its caller hands in.
engine::Observable<engine::Unit> BulkOrderIndicatorView::TappedPhone() {
    auto* phone = button.get();
    return phone ? OnClickAsObservable(*phone).TakeUntilDestroy(*this)
                 : engine::Observable<engine::Unit>();
}

void BulkOrderIndicatorView::SetIndicate(bool receive, bool achieved) {
    if (auto* phone = phoneAnimator.get()) phone->SetTrigger(receive ? Ring : Wait);
    if (receive)
        if (auto* indicator = indicatorAnimator.get()) indicator->SetTrigger(Speech);
    // Only a phone that is not ringing with achieved set refuses taps. With both flags false it
    // takes taps and shows the title; ringing hides the title whatever achieved says.
    if (auto* phone = button.get()) phone->SetInteractable(receive || !achieved);
    GameObjectExtensions::SetActive(titleObject, !receive && !achieved);
    GameObjectExtensions::SetActive(balloonObject, receive);
}

void BulkOrderIndicatorView::SetBadgeActive(bool active) { GameObjectExtensions::SetActive(completedBadgeObject, active); }

}  // namespace popshop
