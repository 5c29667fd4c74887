// A customer's look: the animated body that follows its walker's moves, the order bubble with
// the wanted flavour and amount, the complaint and the tap reaction. Scenes that show customers
// create one per walker (see CustomerFigure).
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/TextMesh.h"
#include "core/ProductStockData.h"
#include "market/CustomerDirection.h"
#include "market/CustomerTypes.h"

namespace engine {
struct ObjectTemplate;
}

namespace popshop {

class CustomerAnimator : public engine::Component {
public:
    static inline const std::string WantFlavorAmountFormat = "x{0}";
    static inline const int WalkFront = engine::Animator::StringToHash("WalkFront");
    static inline const int WalkSide = engine::Animator::StringToHash("WalkSide");
    static inline const int WalkBack = engine::Animator::StringToHash("WalkBack");
    static inline const int StayBack = engine::Animator::StringToHash("StayBack");
    static inline const int WalkFrontEat = engine::Animator::StringToHash("WalkFrontEat");
    static inline const int WalkSideEat = engine::Animator::StringToHash("WalkSideEat");
    static inline const int TouchNoticeState = engine::Animator::StringToHash("Base Layer.customer_nomal_touch_notice");
    static inline const int TouchQuestionState = engine::Animator::StringToHash("Base Layer.customer_nomal_touch_Question");
    static inline const int ComplainTrigger = engine::Animator::StringToHash("ComplainTrigger");
    // Seconds the bubble stays after a complaint.
    static constexpr float ComplainSeconds = 1.5f;

    engine::Handle<engine::Animator> animator;       // the body
    engine::Handle<CustomerDirection> customerDirection;
    engine::Handle<engine::Animator> orderAnimator;  // the order bubble
    engine::Handle<engine::GameObject> tapReaction, orderPopup;
    engine::Handle<engine::Transform> leftPopcornTarget, rightPopcornTarget, frontPopcornTarget, wantFlavorSpriteTarget;
    engine::Handle<engine::ui::TextMesh> wantFlavorAmountText;
    // Packages placed in the hands and in the bubble draw from these sorting orders up, in
    // front of the body and of the bubble.
    int handSortingOrder = 0;
    int bubbleSortingOrder = 0;

    engine::ReactiveProperty<int> triggerName{0};  // the body trigger last asked for
    engine::ReactiveProperty<bool> IsPause{false};

    // The body animation of a move; a touch move resumes its state `duration` seconds in.
    void SetTrigger(CustomerMovingType movingType, float duration);
    // The state at once, then on the next frame again from duration ÷ its clip's length.
    void PlayResumeAnimation(int stateHashName, float duration);
    void SetSide(bool isDefaultSide);
    // A package of the flavour in each of the bubble's and the hands' places, and "x<amount>".
    void SetWantFlavor(const engine::ObjectTemplate& marketPopcornView, ProductRarity rarity, int amount);
    void ShowWantFlavor();
    void HideOrderPopup();
    void ShowComplain();
    void ShowTapReaction();

protected:
    void Start() override;
};

}  // namespace popshop
