// The VIP figure's walk, bubble, button and countdown.
#include "market/VipCustomerButtonView.h"

#include "engine/input/EventTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/core/Time.h"
#include "engine/rx/FrameStreams.h"
#include "shell/UiStreams.h"

namespace popshop {

namespace {
// Runs the VIP offer as a walk in, a wait and a walk out. ShowButton starts the walk to the
// waiting spot, and Arrived opens the bubble; CloseButton, called directly or by the countdown of
// ResetTimer, sends the figure back, and WalkedOut hides it. Walks share moveDisposable_, so a new
// one replaces the one in progress. Taps on the button and the bubble come out of the same
// subject, and isPause_ holds the animators and the walk.
const char* const kWalkSide = "customer_nomal_walk_side";
const char* const kStayFront = "customer_nomal_stay_front";
}  // namespace

engine::Transform* VipCustomerButtonView::Figure() const {
    return vipCustomerAnimator ? &vipCustomerAnimator->transform() : nullptr;
}

void VipCustomerButtonView::Awake() {
    clicks_.AddTo(*this);
    timerDisposable_.AddTo(*this);
    moveDisposable_.AddTo(*this);
    isPause_.AddTo(*this);
    // Hidden by scale, not deactivated; ShowButton brings the button and the figure back by
    // setting the scale to one.
    if (vipButton) vipButton->transform().SetLocalScale(engine::Vector3::zero());
    if (auto* figure = Figure()) {
        figure->SetLocalScale(engine::Vector3::zero());
        // The authored position is where the figure starts and where it returns to, and its z is
        // kept during the stay. It has to be read before anything moves the figure.
        initialPos_ = figure->localPosition();
    }
    if (vipButton) OnClickAsObservable(*vipButton).Subscribe([this] { clicks_.OnNext(); }).AddTo(*this);
    if (auto* bubble = vipSpeechBubbleObject.get()) {
        // Reuses a trigger already on the bubble rather than adding a second one.
        auto& trigger = bubble->GetComponent<engine::EventTrigger>() ? *bubble->GetComponent<engine::EventTrigger>()
                                                                     : bubble->AddComponent<engine::EventTrigger>();
        trigger.Add(engine::EventTrigger::Type::PointerClick, [this](engine::PointerEventData&) { clicks_.OnNext(); });
    }
    isPause_.Subscribe([this](bool paused) {
        const float on = paused ? 0.f : 1.f;
        if (auto* bubble = vipSpeechBubbleObject.get()) bubble->transform().SetLocalScale({on, on, on});
        if (buttonAnimator) buttonAnimator->SetSpeed(on);
        if (vipCustomerAnimator) vipCustomerAnimator->SetSpeed(on);
    }).AddTo(*this);
}

void VipCustomerButtonView::ShowButton(bool animated) {
    // The last argument is the normalised start time: 0 plays the animation from its beginning, 1
    // jumps to its end.
    if (buttonAnimator) buttonAnimator->Play("Button_vip", 0, animated ? 0.f : 1.f);
    if (vipButton) vipButton->transform().SetLocalScale(engine::Vector3::one());
    auto* figure = Figure();
    if (figure) figure->SetLocalScale(engine::Vector3::one());
    if (auto* bubble = vipSpeechBubbleObject.get()) bubble->SetActive(false);
    if (customerDirection) customerDirection->SetDefaultSide();
    // Without a waiting spot the figure stays where it is and the bubble stays closed.
    if (!figure || !vipStayPosTransform) return;
    engine::Vector3 spot = vipStayPosTransform->localPosition();
    if (!animated) {
        // Only x and y come from the spot, as in the animated walk, so the figure keeps its own
        // depth.
        figure->SetLocalPosition({spot.x, spot.y, initialPos_.z});
        Arrived();
        return;
    }
    vipCustomerAnimator->Play(kWalkSide);
    WalkTo(spot, true, &VipCustomerButtonView::Arrived);
}

void VipCustomerButtonView::Arrived() {
    if (vipCustomerAnimator) vipCustomerAnimator->Play(kStayFront);
    if (auto* bubble = vipSpeechBubbleObject.get()) bubble->SetActive(true);
}

void VipCustomerButtonView::CloseButton() {
    if (auto* bubble = vipSpeechBubbleObject.get()) {
        if (auto* collider = bubble->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
        bubble->SetActive(false);
    }
    if (vipButton) vipButton->transform().SetLocalScale(engine::Vector3::zero());
    if (vipCustomerAnimator) vipCustomerAnimator->Play(kWalkSide);
    if (customerDirection) customerDirection->SetFlipSide();
    // initialPos_ already has the right z, so nothing needs to be replaced.
    WalkTo(initialPos_, false, &VipCustomerButtonView::WalkedOut);
}

void VipCustomerButtonView::WalkedOut() {
    if (auto* figure = Figure()) figure->SetLocalScale(engine::Vector3::zero());
}

void VipCustomerButtonView::WalkTo(engine::Vector3 target, bool keepZ, void (VipCustomerButtonView::*arrived)()) {
    // Stops the walk in progress even if no new one can start, so its arrival step cannot run
    // late.
    moveDisposable_.Set({});
    if (!Figure()) return;
    // The distance below includes z; with the spot's own z the figure would also drift in depth on
    // its way.
    if (keepZ) target.z = initialPos_.z;
    // The frame subscription lives on after the arrival until the next walk replaces it. The
    // shared flag makes its later frames do nothing, and it is set before the call so that the
    // arrival step runs once.
    auto done = std::make_shared<bool>(false);
    moveDisposable_.Set(engine::rx::EveryUpdate().Subscribe([this, target, arrived, done](std::int64_t) {
        engine::Transform* figure = Figure();
        if (!figure || *done) return;
        const engine::Vector3 at = figure->localPosition();
        // Tested before the pause, so a figure already at its target arrives even while the view
        // is paused.
        if (engine::Vector3::Distance(at, target) <= ArriveDistance) {
            *done = true;
            (this->*arrived)();
            return;
        }
        if (isPause_.Value()) return;
        // Scaled by the frame time: at speed 3 a frame of 0.02 s moves 0.06 units. MoveTowards
        // stops at the target, so a long frame does not overshoot.
        figure->SetLocalPosition(engine::Vector3::MoveTowards(at, target, vipMoveSpeed * engine::Time::deltaTime()));
    }));
}

void VipCustomerButtonView::ResetTimer(int time) {
    // Cancels the earlier countdown, so an old one cannot close a renewed offer.
    timerDisposable_.Set({});
    // The first tick comes at once with number 0. For a time of 3 the values are 3, 2, 1, 0, so
    // the close falls on the fourth tick, 3 s after the start.
    timerDisposable_.Set(engine::rx::Timer(0.0, 1.0)
                             .Select([time](std::int64_t ticks) { return time - static_cast<int>(ticks); })
                             .First([](int value) { return value <= 0; })
                             .Subscribe([this](int) { CloseButton(); }));
}

}  // namespace popshop
