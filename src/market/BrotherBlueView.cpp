// The blue brother's reactions.
#include "market/BrotherBlueView.h"

#include "core/ListExtensions.h"
#include "engine/core/GameObject.h"

namespace popshop {

// Turns shop events into animator triggers, and hides the figure by setting its scale and
// animation speed to zero. Awake has to run before the first SetActive, because showing him again
// restores the scale read there.
void BrotherBlueView::Awake() {
    if (animator) initScale_ = animator->transform().localScale();
}

void BrotherBlueView::Fire(int trigger) {
    if (animator) animator->SetTrigger(trigger);
}

void BrotherBlueView::SellAction() { Fire(Sell); }

void BrotherBlueView::OpenAction() { Fire(Open); }

void BrotherBlueView::CloseAction() {
    Fire(ListExtensions::RandomChoose(CloseTriggerArray));
}

void BrotherBlueView::SetActive(bool active) {
    if (!animator) return;
    animator->SetSpeed(active ? 1.f : 0.f);
    animator->transform().SetLocalScale(active ? initScale_ : engine::Vector3::zero());
}

}  // namespace popshop
