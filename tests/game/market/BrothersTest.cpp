// The brothers at the stall, the VIP offer and the tasting basket.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Runtime.h"
#include "engine/core/TestRuntime.h"
#include "market/BrotherBlueView.h"
#include "market/BrotherPinkView.h"
#include "market/TastingBasketView.h"
#include "market/VipCustomerButtonView.h"

namespace popshop {
namespace {

using engine::GameObject;
// One frame at 60 per second. The 0.05 s tolerances on measured times below are three such frames.
constexpr float kDt = 1.f / 60.f;

// A controller whose states are named after the triggers that lead into them.
engine::AnimatorControllerPtr TriggerStates(std::initializer_list<const char*> triggers) {
    auto controller = std::make_shared<engine::AnimatorController>();
    auto& layer = controller->AddLayer("Base Layer");
    // No trigger leads to Idle, so an animator still in Idle has not acted on a trigger yet.
    layer.AddState("Idle");
    for (const char* trigger : triggers) {
        controller->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
        layer.AddState(trigger);
        // The transition starts from any state, so each look can follow each other look directly.
        // The state has the trigger's name, which lets a test read from the current state which
        // trigger was used.
        layer.AddAnyStateTransition(trigger).AddCondition(engine::AnimatorConditionMode::If, trigger);
    }
    return controller;
}

// Sets up a walking brother with a look made in code. The tests drive him through his public
// calls, step the runtime, and read the walk from his position and MoveIndex and the look from the
// animator's state.
class PinkBrother : public ::testing::Test {
protected:
    static inline const std::string kLook = "Test/PinkLook";
    PinkBrother() {
        // The template stands in for an art asset. Animator and basket sit on the same root
        // object, which is why a test can get the basket from the look's animator.
        engine::ObjectTemplates::Register(kLook, [](GameObject& root) {
            root.AddComponent<engine::Animator>().SetController(
                TriggerStates({"Normal", "Promotion", "Sleepy", "Walk", "Tasting", "TastingWalk", "Advertise", "AdvertiseWalk"}));
            auto& basket = root.AddComponent<TastingBasketView>();
            basket.itemMany = &GameObject::Create("Many", &root.transform());
            basket.itemFew = &GameObject::Create("Few", &root.transform());
        });
        // AddComponent comes before the fields are filled, so waking is held back until
        // ResumeWake. Otherwise the view could wake without its transform and its prefab.
        engine::Runtime::Current().SuspendWake();
        auto& root = GameObject::Create("DontDestroyObject");
        pink = &root.AddComponent<BrotherPinkView>();
        pink->pinkTransform = &GameObject::Create("PinkWalker", &root.transform()).transform();
        pink->animatorPrefab = engine::ObjectTemplates::Find(kLook);
        engine::Runtime::Current().ResumeWake();
        rt.StepFrame(kDt);
    }
    // The template registry is not part of the fixture, so the name is removed again before the
    // next test registers it.
    ~PinkBrother() override { engine::ObjectTemplates::Unregister(kLook); }
    engine::Vector3 At() const { return pink->pinkTransform->localPosition(); }
    // Steps frame by frame and returns the seconds that passed. The condition is tested before
    // each step, so one that already holds gives 0. Reaching the limit is no failure by itself;
    // the checks that follow have to notice it.
    template <class Done>
    float RunUntil(Done done, float limit = 60.f) {
        float t = 0.f;
        for (; t < limit && !done(); t += kDt) rt.StepFrame(kDt);
        return t;
    }
    bool LookIn(const char* state) const { return pink->Look()->GetCurrentAnimatorStateInfo(0).IsName(state); }
    engine::Transform& MakeTarget() { return GameObject::Create("PinkTarget").transform(); }

    // As a member, the runtime exists before the constructor's body creates objects in it, and it
    // outlives the destructor's body.
    engine::TestRuntime rt;
    BrotherPinkView* pink = nullptr;
};

// Follows one complete round: from the right end to the left, a stand there, back to the right and
// then a rest. MoveIndex goes up with each stage, which is how the stages are timed separately.
TEST_F(PinkBrother, AShortWalkGoesToEachEndStandsThereThenRests) {
    EXPECT_EQ(At().x, BrotherPinkView::RightPos.x);
    pink->SetWalk();
    EXPECT_FALSE(pink->IsWaiting());
    const float toLeft = RunUntil([&] { return pink->MoveIndex() == 1; });
    // The walking time is the distance between the ends divided by the speed, so the check still
    // holds when either of them is changed.
    EXPECT_NEAR(toLeft, (BrotherPinkView::RightPos.x - BrotherPinkView::LeftPos.x) / pink->pinkWalkSpeed, 0.05f);
    const float standLeft = RunUntil([&] { return pink->MoveIndex() == 2; });
    EXPECT_NEAR(standLeft, 5.35f, 0.05f);
    EXPECT_NEAR(pink->pinkTransform->localEulerAngles().y, 180.f, 0.5f);  // turned to face the centre
    RunUntil([&] { return pink->IsWaiting(); });
    EXPECT_NEAR(At().x, BrotherPinkView::RightPos.x - 0.03f, 0.011f);
    EXPECT_TRUE(pink->IsMoveLocked());
    // While the move lock of the rest is on, SetWalk changes nothing. 10.1 s later the lock is
    // gone and the same call starts a new round.
    pink->SetWalk();  // resting
    EXPECT_TRUE(pink->IsWaiting());
    rt.StepSeconds(10.1f, kDt);
    EXPECT_FALSE(pink->IsMoveLocked());
    pink->SetWalk();
    EXPECT_FALSE(pink->IsWaiting());
}

TEST_F(PinkBrother, TastingDuringARestWalksAtOnceAndItsEndFinishesTheNormalWalk) {
    pink->SetWalk();
    RunUntil([&] { return pink->IsWaiting(); });
    ASSERT_TRUE(pink->IsMoveLocked());
    // Tasting does not wait for the rest to end: it clears the lock and sets the left end as the
    // next goal in the same call.
    pink->StartTasting();
    EXPECT_FALSE(pink->IsMoveLocked());
    EXPECT_EQ(pink->WayPoint().x, BrotherPinkView::LeftPos.x);
    RunUntil([&] { return pink->MoveIndex() == 3; });
    // Six seconds are longer than the stand of about 5.35 s measured in the test above, and he
    // still does not go to rest.
    rt.StepSeconds(6.f, kDt);
    EXPECT_FALSE(pink->IsWaiting());  // tasting loops
    // Stopping the tasting does not halt him on the spot. He completes the round and then rests
    // with the lock on, as after a normal walk.
    pink->StopTasting();
    RunUntil([&] { return pink->IsWaiting(); });
    EXPECT_TRUE(pink->IsMoveLocked());
}

TEST_F(PinkBrother, PromotionAndTastingSwitchTheWalkAndItLoopsWhileTastingGoesOn) {
    pink->SetBrotherView(MakeTarget());
    pink->StartPromotion();
    // Two frames are stepped after each change, because a look's trigger does not show in the
    // animator's state at once.
    rt.StepFrames(2, kDt);
    EXPECT_TRUE(LookIn("AdvertiseWalk"));
    pink->StartTasting();
    rt.StepFrames(2, kDt);
    EXPECT_TRUE(LookIn("TastingWalk"));
    pink->StopPromotion();
    rt.StepFrames(2, kDt);
    EXPECT_TRUE(LookIn("Walk"));
    EXPECT_TRUE(pink->IsTasting());
    // Tasting alone keeps the walk going here, since the promotion has already ended.
    rt.StepSeconds(40.f, kDt);
    EXPECT_FALSE(pink->IsWaiting());
}

TEST_F(PinkBrother, ALookTakesTheLastTriggerOfAFrameAndFollowsTheWalker) {
    auto& target = MakeTarget();
    pink->SetBrotherView(target);
    EXPECT_TRUE(LookIn("Idle"));  // set while idle: no trigger
    pink->SetWalk();
    // SetWalk and StartPromotion both ask for a look within one frame. The animator stays in Idle
    // until frames are stepped, and then only the later request shows.
    pink->StartPromotion();
    EXPECT_TRUE(LookIn("Idle"));
    rt.StepFrame(kDt);
    rt.StepFrame(kDt);
    EXPECT_TRUE(LookIn("AdvertiseWalk"));
    rt.StepFrames(20, kDt);
    EXPECT_EQ(target.localPosition().x, At().x);
    // Shows that he has really left the right end, so the equal positions above come from
    // following and not from a shared starting point.
    EXPECT_LT(At().x, BrotherPinkView::RightPos.x);
}

TEST_F(PinkBrother, IdlePosesShowOnlyWhileIdleAndTheLookCanBeFrozen) {
    pink->SetBrotherView(MakeTarget());
    pink->SetSleepy();
    rt.StepFrame(kDt);
    EXPECT_TRUE(LookIn("Sleepy"));
    EXPECT_EQ(pink->NextId(), BrotherPinkView::Sleepy);
    pink->SetActive(false);
    // Hiding stops the animator and sets the scale to 0, and the object itself stays. Showing him
    // again brings the scale back to 1.
    EXPECT_EQ(pink->Look()->speed(), 0.f);
    EXPECT_EQ(pink->Look()->transform().localScale().x, 0.f);
    pink->SetActive(true);
    EXPECT_EQ(pink->Look()->transform().localScale().x, 1.f);
    pink->SetTastingCount(12);
    auto* basket = pink->Look()->GetComponent<TastingBasketView>();
    EXPECT_TRUE(basket->itemMany->activeSelf());
}

// Both limits are inclusive: 10 still shows the full basket and 1 still shows the small one, while
// 0 shows neither.
TEST(TastingBasket, ShowsFullSmallOrNoBasket) {
    engine::TestRuntime rt;
    auto& root = GameObject::Create("Basket");
    auto& basket = root.AddComponent<TastingBasketView>();
    basket.itemMany = &GameObject::Create("Many", &root.transform());
    basket.itemFew = &GameObject::Create("Few", &root.transform());
    basket.manyCount = 10;
    basket.fewCount = 1;
    struct Case { int count; bool many, few; };
    // The counts run downwards on the same basket, so every change of size also checks that the
    // earlier picture is switched off.
    for (auto [count, many, few] : {Case{12, true, false}, {10, true, false}, {5, false, true}, {1, false, true}, {0, false, false}}) {
        basket.SetItem(count);
        EXPECT_EQ(basket.itemMany->activeSelf(), many) << count;
        EXPECT_EQ(basket.itemFew->activeSelf(), few) << count;
    }
}

TEST(BlueBrother, ClosingPicksOneOfTheCleaningReactionsAndHidingFreezesHim) {
    engine::TestRuntime rt;
    engine::Runtime::Current().SuspendWake();
    auto& root = GameObject::Create("Blue");
    auto& view = root.AddComponent<BrotherBlueView>();
    auto& body = GameObject::Create("Body", &root.transform());
    // A scale other than 1 is used so that the last check can tell a restored scale from one
    // simply set to 1.
    body.transform().SetLocalScale({1.2f, 1.2f, 1.f});
    view.animator = &body.AddComponent<engine::Animator>();
    view.animator->SetController(TriggerStates({"Sell", "Open", "CleaningA", "CleaningB", "MoveSideways"}));
    engine::Runtime::Current().ResumeWake();
    // The reaction is picked anew on every call, so several rounds are run. Sell and Open are also
    // in the controller, so a wrong trigger would end in a state the check refuses.
    for (int i = 0; i < 20; ++i) {
        // The controller is set again so that each round is judged by its own reaction and not by
        // the state left from the round before.
        view.animator->SetController(view.animator->runtimeAnimatorController());
        view.CloseAction();
        rt.StepFrame();
        const auto state = view.animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(state.IsName("CleaningA") || state.IsName("CleaningB") || state.IsName("MoveSideways"));
    }
    view.SetActive(false);
    EXPECT_EQ(body.transform().localScale().x, 0.f);
    EXPECT_EQ(view.animator->speed(), 0.f);
    view.SetActive(true);
    EXPECT_FLOAT_EQ(body.transform().localScale().x, 1.2f);
}

// Places the figure at x -6 and its spot at x -3 with a speed of 3, so the walk in or out takes
// one second. The tests choose their waiting times around that second.
class VipOffer : public ::testing::Test {
protected:
    VipOffer() {
        engine::Runtime::Current().SuspendWake();
        auto& root = GameObject::Create("Vip");
        view = &root.AddComponent<VipCustomerButtonView>();
        view->vipButton = &GameObject::Create("Button", &root.transform()).AddComponent<engine::ui::Button>();
        auto& figure = GameObject::Create("Figure", &root.transform());
        // The z of 3 differs from the spot's 0, so a test can see that the walk leaves the depth
        // alone.
        figure.transform().SetLocalPosition({-6.f, 0.f, 3.f});
        view->vipCustomerAnimator = &figure.AddComponent<engine::Animator>();
        auto controller = std::make_shared<engine::AnimatorController>();
        auto& layer = controller->AddLayer("Base Layer");
        layer.AddState("customer_nomal_walk_side");
        layer.AddState("customer_nomal_stay_front");
        view->vipCustomerAnimator->SetController(controller);
        view->vipSpeechBubbleObject = &GameObject::Create("Bubble", &figure.transform());
        auto& spot = GameObject::Create("Spot", &root.transform());
        spot.transform().SetLocalPosition({-3.f, 0.f, 0.f});
        view->vipStayPosTransform = &spot.transform();
        view->vipMoveSpeed = 3.f;
        engine::Runtime::Current().ResumeWake();
    }
    engine::Transform& Figure() const { return view->vipCustomerAnimator->transform(); }
    // A closed offer is recognised by the button's scale of 0, not by whether its object is
    // active.
    bool Closed() const { return view->vipButton->transform().localScale().x == 0.f; }
    engine::TestRuntime rt;
    VipCustomerButtonView* view = nullptr;
};

TEST_F(VipOffer, TheFigureWalksInToItsSpotAndShowsTheBubble) {
    EXPECT_EQ(Figure().localScale().x, 0.f);
    view->ShowButton(true);
    EXPECT_FALSE(view->vipSpeechBubbleObject->activeSelf());
    rt.StepSeconds(0.5f);
    EXPECT_GT(Figure().localPosition().x, -6.f);
    // With the half second before, 1.5 s have passed, more than the one second needed. The bubble
    // appears only once the figure stands at its spot.
    rt.StepSeconds(1.f);
    EXPECT_NEAR(Figure().localPosition().x, -3.f, 0.011f);
    EXPECT_EQ(Figure().localPosition().z, 3.f);
    EXPECT_TRUE(view->vipSpeechBubbleObject->activeSelf());
    EXPECT_TRUE(view->vipCustomerAnimator->GetCurrentAnimatorStateInfo(0).IsName("customer_nomal_stay_front"));
}

TEST_F(VipOffer, ThePausedFigureStandsStillWhileTheCountdownRuns) {
    view->ShowButton(true);
    rt.StepSeconds(0.3f);
    // Here true puts the figure on hold, the opposite sense of the brothers' SetActive, where
    // false freezes them. The countdown is separate and still closes the offer after 2 s.
    view->SetActive(true);
    const float x = Figure().localPosition().x;
    view->ResetTimer(2);
    rt.StepSeconds(1.f);
    EXPECT_EQ(Figure().localPosition().x, x);
    EXPECT_EQ(view->vipSpeechBubbleObject->transform().localScale().x, 0.f);
    rt.StepSeconds(1.1f);
    EXPECT_TRUE(Closed());
}

TEST_F(VipOffer, TheCountdownClosesTheOfferAndANewOneReplacesIt) {
    // With false the figure is at its spot at once, without the walk in.
    view->ShowButton(false);
    EXPECT_EQ(Figure().localPosition().x, -3.f);
    view->ResetTimer(0);
    EXPECT_TRUE(Closed());  // on the first tick

    view->ShowButton(false);
    view->ResetTimer(3);
    rt.StepSeconds(2.f);
    // The new countdown replaces the old one. Four seconds after the first start the offer is
    // still open, although the first 3 s are over; it closes 3 s after the second start.
    view->ResetTimer(3);
    rt.StepSeconds(2.f);
    EXPECT_FALSE(Closed());
    rt.StepSeconds(1.1f);
    EXPECT_TRUE(Closed());
    // Two seconds leave room for the one-second walk back to x -6, and after that the figure is
    // hidden with a scale of 0.
    rt.StepSeconds(2.f);
    EXPECT_NEAR(Figure().localPosition().x, -6.f, 0.011f);  // walked back out
    EXPECT_EQ(Figure().localScale().x, 0.f);
}

}  // namespace
}  // namespace popshop
