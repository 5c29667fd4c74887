// Moves to body animations, the bubble and the complaint.
#include "market/CustomerAnimator.h"

#include <algorithm>
#include <stdexcept>

#include "core/BehaviourExtensions.h"
#include "core/TransformExtensions.h"
#include "engine/base/CompositeFormat.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/Renderer.h"
#include "market/MarketPopcornView.h"

namespace popshop {

// Translates a walker's moves into body animations and dresses the customer with the wanted
// flavour. Walking and standing moves go through triggerName, whose subscription in Start passes
// them to the animator, while touch moves play a state directly. IsPause stops the body and the
// bubble together by setting their speeds to zero. The bubble is filled by SetWantFlavor and shown
// separately, and a complaint closes it after a delay.
void CustomerAnimator::Start() {
    triggerName.Subscribe([this](int id) {
        // 0 is the starting value, meaning no move has been asked for yet, so it must not reach
        // the animator.
        if (id != 0 && animator) animator->SetTrigger(id);
    }).AddTo(*this);
    IsPause.Subscribe([this](bool paused) {
        const float speed = paused ? 0.f : 1.f;
        if (animator) animator->SetSpeed(speed);
        if (orderAnimator) orderAnimator->SetSpeed(speed);
    }).AddTo(*this);
}

// Several moves share one animation, since they differ only in where the walker goes. The touch
// moves leave triggerName at the last walking or standing trigger. A value without a case ends in
// the exception.
void CustomerAnimator::SetTrigger(CustomerMovingType movingType, float duration) {
    switch (movingType) {
        case CustomerMovingType::WalkSide:
        case CustomerMovingType::WalkCenter: triggerName.SetValue(WalkSide); return;
        case CustomerMovingType::WalkSideEat: triggerName.SetValue(WalkSideEat); return;
        case CustomerMovingType::StayBackOrder:
        case CustomerMovingType::StayBack: triggerName.SetValue(StayBack); return;
        case CustomerMovingType::WalkBack:
        case CustomerMovingType::WalkBackHalf: triggerName.SetValue(WalkBack); return;
        case CustomerMovingType::WalkFront: triggerName.SetValue(WalkFront); return;
        case CustomerMovingType::WalkFrontEat: triggerName.SetValue(WalkFrontEat); return;
        case CustomerMovingType::TouchNotice: PlayResumeAnimation(TouchNoticeState, duration); return;
        case CustomerMovingType::TouchQuestion: PlayResumeAnimation(TouchQuestionState, duration); return;
    }
    throw std::out_of_range("movingType: " + std::to_string(static_cast<int>(movingType)) + " is not a customer move");
}

void CustomerAnimator::PlayResumeAnimation(int stateHashName, float duration) {
    if (!animator) return;
    animator->Play(stateHashName, 0, 0.f);
    // The clip's length can be read only once the animator has entered the state, hence the wait
    // of one frame.
    BehaviourExtensions::CallWaitForOneFrame(*this, [this, stateHashName, duration] {
        if (!animator) return;
        const float length = animator->GetCurrentAnimatorStateInfo(0).length;
        // Play takes a fraction of the clip, not seconds: 0.5 seconds into a 2 second clip gives
        // 0.25. A duration beyond the end is held at 1, and a clip without length starts at 0.
        const float t = length > 0.f ? std::clamp(duration / length, 0.f, 1.f) : 0.f;
        animator->Play(stateHashName, 0, t);
    });
}

void CustomerAnimator::SetSide(bool isDefaultSide) {
    if (!customerDirection) return;
    if (isDefaultSide)
        customerDirection->SetDefaultSide();
    else
        customerDirection->SetFlipSide();
}

namespace {

// Keeps the package's own order among its parts, from `lowest` up.
void SortFrom(engine::GameObject& package, int lowest) {
    const auto renderers = package.GetComponentsInChildren<engine::Renderer>(true);
    if (renderers.empty()) return;
    int own = renderers.front()->sortingOrder;
    for (const auto* r : renderers) own = std::min(own, r->sortingOrder);
    // Shifts the parts together so that the lowest lands on `lowest`: orders 3, 5 and 4 with
    // lowest 20 become 20, 22 and 21.
    for (auto* r : renderers) r->sortingOrder = lowest + (r->sortingOrder - own);
}

}  // namespace

void CustomerAnimator::SetWantFlavor(const engine::ObjectTemplate& marketPopcornView, ProductRarity rarity, int amount) {
    const std::pair<engine::Handle<engine::Transform>*, int> places[] = {{&leftPopcornTarget, handSortingOrder},
                                                                         {&rightPopcornTarget, handSortingOrder},
                                                                         {&frontPopcornTarget, handSortingOrder},
                                                                         {&wantFlavorSpriteTarget, bubbleSortingOrder}};
    for (auto [target, order] : places) {
        engine::Transform* place = target->get();
        if (!place) continue;
        // Clears the place first, so a second call replaces the package instead of stacking
        // another on it. Places that are not set are skipped.
        TransformExtensions::DestroyAllChildrens(*place);
        auto& package = engine::Object::Instantiate(marketPopcornView, place);
        SortFrom(package, order);
        if (auto* view = package.GetComponent<MarketPopcornView>()) view->ChangeRarity(rarity);
    }
    if (wantFlavorAmountText) wantFlavorAmountText->text = engine::Format(WantFlavorAmountFormat, amount);
}

void CustomerAnimator::ShowWantFlavor() {
    if (orderPopup) orderPopup->SetActive(true);
}

void CustomerAnimator::HideOrderPopup() {
    if (orderPopup) orderPopup->SetActive(false);
}

void CustomerAnimator::ShowComplain() {
    if (orderAnimator) orderAnimator->SetTrigger(ComplainTrigger);
    // The bubble stays active while the complaint plays in it, and is hidden afterwards even when
    // there is no orderAnimator.
    BehaviourExtensions::CallWaitForSeconds(*this, ComplainSeconds, [this] { HideOrderPopup(); });
}

void CustomerAnimator::ShowTapReaction() {
    if (tapReaction) tapReaction->SetActive(true);
}

}  // namespace popshop
