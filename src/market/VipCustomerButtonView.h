// The VIP offer at the market: a VIP figure walks in to a waiting spot with a speech bubble and
// a VIP button while the offer window lasts; a tap on either asks for the offer, and when the
// window ends the figure walks back out.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"
#include "market/CustomerDirection.h"

namespace popshop {

class VipCustomerButtonView : public engine::Component {
public:
    static constexpr float ArriveDistance = 0.01f;

    engine::Handle<engine::ui::Button> vipButton;
    engine::Handle<engine::Animator> buttonAnimator;
    engine::Handle<engine::Animator> vipCustomerAnimator;  // its transform is the figure
    engine::Handle<CustomerDirection> customerDirection;
    engine::Handle<engine::GameObject> vipSpeechBubbleObject;
    engine::Handle<engine::Transform> vipStayPosTransform;
    float vipMoveSpeed = 3.f;

    // Clicks on the button and on the bubble; ends with the view.
    engine::Observable<engine::Unit> VipButton() const { return clicks_.AsObservable(); }
    // The button and the figure; walked in when animated, else standing at the spot.
    void ShowButton(bool animated);
    // Closes the offer `time` seconds from now (at the first tick when 0 or less).
    void ResetTimer(int time);
    // Hides the button and walks the figure back out.
    void CloseButton();
    // True freezes the view (the shop floor's pause).
    void SetActive(bool paused) { isPause_.SetValue(paused); }
    bool IsPause() const { return isPause_.Value(); }

protected:
    void Awake() override;

private:
    void WalkTo(engine::Vector3 target, bool keepZ, void (VipCustomerButtonView::*arrived)());
    void Arrived();
    void WalkedOut();
    engine::Transform* Figure() const;

    engine::ReactiveProperty<bool> isPause_{false};
    engine::Subject<engine::Unit> clicks_;
    engine::SerialDisposable timerDisposable_, moveDisposable_;
    engine::Vector3 initialPos_;
};

}  // namespace popshop
