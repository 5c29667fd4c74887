// Customers' walkers and looks: the state table, where each move goes and how long it stands,
// the depth, the pause, and the look's body animations.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "market/CustomerAnimator.h"
#include "market/CustomerController.h"

namespace popshop {
namespace {

using engine::GameObject;
using Move = CustomerMovingType;

// Places one walker on a floor with three order slots and steps real frames, so the tests measure
// moves by the time they take and the place they end.
class Walker : public ::testing::Test {
protected:
    Walker() {
        // Stop positions and directions are drawn at random; a fixed seed makes each run repeat
        // the same draws.
        engine::Random::InitState(7);
        floor = &GameObject::Create("Floor");
        slots = &GameObject::Create("Slots", &floor->transform());
        // The order matters: orderPositionIndex picks from this list, so index 0 is the left slot
        // and index 2 the right one at x = 1.5.
        for (float x : {-1.5f, 0.f, 1.5f}) {
            auto& slot = GameObject::Create("Slot", &slots->transform());
            slot.transform().SetLocalPosition({x, 0.8f, 0.f});
            positions.push_back(&slot.transform());
        }
        walker = &GameObject::Create("Customer", &floor->transform()).AddComponent<CustomerController>();
    }
    engine::Vector3 At() const { return walker->transform().localPosition(); }
    // Seconds of frames until the current move is `type` / until `type` has ended.
    float RunUntilMove(Move type) { return RunUntil([&] { return walker->CurrentMovingType().Value() == type; }); }
    // Looks at the latest ended move, not at a new event. If the last move to end was already of
    // this type, it returns 0 without stepping a frame.
    float RunUntilEnded(Move type) { return RunUntil([&] { return walker->MoveEndObservable().Value() == type; }); }
    // Checks the condition before each frame and returns the seconds stepped. If it never comes
    // true the loop gives up at the limit, and the caller's time or position checks then fail
    // instead of the test hanging.
    template <class Done>
    float RunUntil(Done done, float limit = 40.f) {
        float t = 0.f;
        for (; t < limit && !done(); t += kDt) rt.StepFrame(kDt);
        return t;
    }
    static constexpr float kDt = 1.f / 60.f;
    engine::TestRuntime rt;
    GameObject* floor = nullptr;
    GameObject* slots = nullptr;
    CustomerController::OrderPositions positions;
    CustomerController* walker = nullptr;
};

TEST_F(Walker, APasserByWalksToTheCentreStandsTwoSecondsAndWalksOff) {
    walker->Setup(positions, {-10.f, -2.f});
    walker->ChangeCustomerState(CustomerState::Walk);
    // The stop is drawn within stopPositionRange around the centre, so the test reads it back and
    // derives its expected times from it.
    const float stopX = walker->WayPoint().x;
    EXPECT_LE(std::abs(stopX - walker->stopPosision), walker->stopPositionRange);
    EXPECT_TRUE(walker->IsDefaultSide().Value());  // walking towards +x

    const float toCentre = RunUntilEnded(Move::WalkCenter);
    // Distance over speed, starting from x = -10. The three frames of slack cover the frame on
    // which the arrival is noticed and the rounding of the step.
    EXPECT_NEAR(toCentre, (stopX + 10.f) / walker->walkSideSpeed, 3 * kDt);
    EXPECT_NEAR(At().x, stopX, 0.02f);
    // Measured from the end of the walk to the start of the next move, so it is the standing time
    // alone.
    const float standing = RunUntilMove(Move::WalkSide);
    EXPECT_NEAR(standing, 2.f, 4 * kDt);
    EXPECT_NEAR(At().x, stopX, 0.02f);
    // The street ends at 10 on either side, and the sign comes from the walking direction. Here
    // the walker entered at -10 and leaves at +10.
    EXPECT_EQ(walker->WayPoint().x, 10.f * walker->WalkSideDirection());
    const float off = RunUntilEnded(Move::WalkSide);
    EXPECT_NEAR(off, (walker->WayPoint().x - stopX) / walker->walkSideSpeed, 3 * kDt);
    // Walking sideways must not change the height given to Setup.
    EXPECT_NEAR(At().y, -2.f, 1e-4f);
}

TEST_F(Walker, DepthFollowsHeightAndAPausedWalkerStandsStill) {
    walker->Setup(positions, {-10.f, -2.5f});
    walker->ChangeCustomerState(CustomerState::WalkShop);
    rt.StepFrame(kDt);
    // Depth is the height raised by the size of walkSideBottomPos, so it reaches 0 at the bottom
    // line when that position is negative, and walkers higher up get a larger z.
    EXPECT_NEAR(At().z, -2.5f + std::abs(walker->walkSideBottomPos), 1e-5f);
    const engine::Vector3 before = At();
    walker->IsPause = true;
    rt.StepFrames(30, kDt);
    // Compared exactly: a paused walker is not moved at all, not even by a rounding error. The
    // check after the pause shows that the move resumes by itself.
    EXPECT_EQ(At().x, before.x);
    walker->IsPause = false;
    rt.StepFrame(kDt);
    EXPECT_GT(At().x, before.x);
}

TEST_F(Walker, EachStateForcesOrQueuesItsMoves) {
    // `now` is the move running right after the state change and `queued` the number still
    // waiting. Leave and TouchNotice replace the standing move and end with an empty queue, while
    // Order, SadLeave and EatingLeave let StayBack go on and line up three moves.
    struct Case { CustomerState state; Move now; std::size_t queued; };
    // From a walker standing still (StayBack) with one queued move already.
    for (auto [state, now, queued] :
         {Case{CustomerState::Walk, Move::WalkCenter, 2}, {CustomerState::WalkShop, Move::WalkCenter, 1},
          {CustomerState::CenterStop, Move::WalkCenter, 1}, {CustomerState::TouchNotice, Move::TouchNotice, 0},
          {CustomerState::TouchQuestion, Move::TouchQuestion, 2}, {CustomerState::Wait, Move::WalkBackHalf, 1},
          {CustomerState::Order, Move::StayBack, 3}, {CustomerState::Leave, Move::WalkSide, 0},
          {CustomerState::SadLeave, Move::StayBack, 3}, {CustomerState::EatingLeave, Move::StayBack, 3}}) {
        // A new walker for each case, so that moves left over from one state cannot count towards
        // the next.
        walker = &GameObject::Create("Customer", &floor->transform()).AddComponent<CustomerController>();
        walker->Setup(positions, {0.f, -1.6f});
        walker->AddMove(Move::StayBack, 0.f);
        walker->ChangeCustomerState(state);
        EXPECT_EQ(walker->State().Value(), state);
        EXPECT_EQ(walker->CurrentMovingType().Value(), now) << static_cast<int>(state);
        EXPECT_EQ(walker->QueuedMoves(), queued) << static_cast<int>(state);
    }
    try {
        walker->ChangeCustomerState(static_cast<CustomerState>(42));
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("state"), std::string::npos);
        EXPECT_EQ(static_cast<int>(walker->State().Value()), 42);  // set before the table refused it
    }
    // Moves are checked as well as states: a value outside the move table throws when it is set.
    EXPECT_THROW(walker->SetMove(static_cast<Move>(11), 0.f), std::out_of_range);
}

TEST_F(Walker, AnOrderWalksBackToItsSlotAndLeavingTurnsAtOnce) {
    walker->Setup(positions, {0.5f, -1.6f});
    walker->ChangeCustomerState(CustomerState::Wait);
    EXPECT_EQ(walker->WayPoint().y, walker->waitOrderPosision);
    RunUntilEnded(Move::WalkBackHalf);
    // Set before the Order state, because the walk back takes its way point from the slot with
    // this index.
    walker->orderPositionIndex = 2;
    walker->ChangeCustomerState(CustomerState::Order);
    RunUntilMove(Move::WalkBack);
    EXPECT_EQ(walker->WayPoint().x, 1.5f);
    EXPECT_EQ(walker->WayPoint().y, 0.8f);
    // Ten frames bring the walker part of the way to the slot, so the next state has to interrupt
    // a move in progress.
    rt.StepFrames(10, kDt);

    walker->ChangeCustomerState(CustomerState::Leave);  // on the way to the slot
    EXPECT_EQ(walker->QueuedMoves(), 0u);
    EXPECT_EQ(walker->CurrentMovingType().Value(), Move::WalkSide);
    EXPECT_EQ(walker->WayPoint().x, 10.f * walker->WalkSideDirection());
    // The side it faces must agree with the new direction immediately, without waiting for the
    // next frame.
    EXPECT_EQ(walker->IsDefaultSide().Value(), walker->WalkSideDirection() > 0);
}

TEST_F(Walker, AMoveAlreadyRunningIsNotStartedAgain) {
    walker->Setup(positions, {0.f, -1.6f});
    walker->ChangeCustomerState(CustomerState::TouchNotice);
    rt.StepFrames(30, kDt);
    // Thirty frames are half a second of the one second touch, so the move is certainly still
    // running when it is asked for again.
    const float stood = walker->DurationDelta();
    EXPECT_GT(stood, 0.4f);
    walker->SetMove(Move::TouchNotice, 5.f);
    EXPECT_EQ(walker->DurationDelta(), stood);
    // The duration stays at the 1 s of the first request. Had the second call been taken, it would
    // be 5 and the time stood would be back at 0.
    EXPECT_EQ(walker->CompletedDuration(), 1.f);
}

TEST_F(Walker, AStreetEndStartWalksTowardsTheOtherEnd) {
    // The side is random, so twenty rounds make it likely that both are seen. The checks hold for
    // either one.
    for (int i = 0; i < 20; ++i) {
        walker->Setup(positions);
        const float direction = walker->WalkSideDirection();
        // The start is the end opposite to the direction: walking towards +x begins at -10,
        // towards -x at +10.
        EXPECT_EQ(At().x, -10.f * direction);
        EXPECT_LE(At().y, walker->walkSideMidPos);
        EXPECT_GE(At().y, walker->walkSideBottomPos);
        walker->SetupCenter(positions);
        EXPECT_LE(std::abs(At().x - walker->stopPosision), walker->stopPositionRange);
        EXPECT_EQ(At().y, walker->walkSideMidPos);
    }
}

TEST_F(Walker, AComplaintNotifiesEveryTimeAndTheSameWishOnce) {
    int complaints = 0, wishes = 0;
    // Adding the bool counts only the true values, so a first false delivered on subscribing does
    // not disturb the total.
    walker->IsComplain().Subscribe([&](bool c) { complaints += c; }).AddTo(*walker);
    // Skip(1) drops the value held at subscription, leaving only the changes made below. Of the
    // three wishes set, the repeated one is swallowed, which leaves two.
    walker->WantFlavor().AsObservable().Skip(1).Subscribe([&](const auto&) { ++wishes; }).AddTo(*walker);
    walker->SetComplain();
    walker->SetComplain();
    EXPECT_EQ(complaints, 2);
    walker->SetWantFlavor({3, ProductRarity::Gold, 0});
    walker->SetWantFlavor({3, ProductRarity::Gold, 0});
    walker->SetWantFlavor({4, ProductRarity::Gold, 0});
    EXPECT_EQ(wishes, 2);
}

// A look with a body animator: the six body triggers and the two touch states of 1 s.
class Look : public ::testing::Test {
protected:
    Look() {
        auto controller = std::make_shared<engine::AnimatorController>();
        auto& layer = controller->AddLayer("Base Layer");
        layer.AddState("Idle");
        // Every trigger leads from any state to a state of the same name, so a test can tell which
        // trigger was taken from the state the body is in.
        for (const char* trigger : {"WalkFront", "WalkSide", "WalkBack", "StayBack", "WalkFrontEat", "WalkSideEat"}) {
            controller->AddParameter(trigger, engine::AnimatorControllerParameterType::Trigger);
            layer.AddState(trigger);
            layer.AddAnyStateTransition(trigger).AddCondition(engine::AnimatorConditionMode::If, trigger);
        }
        // These two have no trigger and no transition, so the look can reach them only by playing
        // them by name; the strings must match exactly. A clip of 1 s makes seconds and normalized
        // time the same number.
        for (const char* touch : {"customer_nomal_touch_notice", "customer_nomal_touch_Question"}) {
            auto clip = std::make_shared<engine::AnimationClip>(touch);
            clip->SetLength(1.f);
            layer.AddState(touch, clip);
        }
        auto& root = GameObject::Create("Look");
        look = &root.AddComponent<CustomerAnimator>();
        body = &GameObject::Create("Body", &root.transform()).AddComponent<engine::Animator>();
        body->SetController(controller);
        look->animator = body;
        look->orderAnimator = &GameObject::Create("Bubble", &root.transform()).AddComponent<engine::Animator>();
        rt.StepFrame();
    }
    engine::TestRuntime rt;
    CustomerAnimator* look = nullptr;
    engine::Animator* body = nullptr;
};

TEST_F(Look, EachMoveAsksForItsBodyTrigger) {
    struct Case { Move move; int trigger; };
    for (auto [move, trigger] :
         {Case{Move::WalkSide, CustomerAnimator::WalkSide}, {Move::WalkCenter, CustomerAnimator::WalkSide},
          {Move::WalkSideEat, CustomerAnimator::WalkSideEat}, {Move::StayBackOrder, CustomerAnimator::StayBack},
          {Move::StayBack, CustomerAnimator::StayBack}, {Move::WalkBack, CustomerAnimator::WalkBack},
          {Move::WalkBackHalf, CustomerAnimator::WalkBack}, {Move::WalkFront, CustomerAnimator::WalkFront},
          {Move::WalkFrontEat, CustomerAnimator::WalkFrontEat}}) {
        look->SetTrigger(move, 0.f);
        EXPECT_EQ(look->triggerName.Value(), trigger) << static_cast<int>(move);
    }
    // The loop above stepped no frame, so its triggers are all still pending. Any of them could
    // win the transition that is meant for WalkBack.
    body->SetController(body->runtimeAnimatorController());  // forget the triggers asked for above
    look->SetTrigger(Move::WalkBack, 0.f);
    rt.StepFrame();
    EXPECT_TRUE(body->GetCurrentAnimatorStateInfo(0).IsName("WalkBack"));
    try {
        look->SetTrigger(static_cast<Move>(12), 0.f);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("movingType"), std::string::npos);
    }
}

TEST_F(Look, ALookMadeDuringATouchPicksTheAnimationUpWhereTheMoveStands) {
    // The second argument is how long the move has already run. Half a second into a 1 s clip is a
    // normalized time of 0.5.
    look->SetTrigger(Move::TouchNotice, 0.5f);
    EXPECT_TRUE(body->GetCurrentAnimatorStateInfo(0).IsName("customer_nomal_touch_notice"));
    // A frame of zero length makes the animator evaluate its state without moving the time on.
    rt.StepFrame(0.f);
    EXPECT_NEAR(body->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 0.02f);
    // Three seconds into a 1 s clip is held at 1, not 3.
    look->SetTrigger(Move::TouchQuestion, 3.f);  // past the clip's end: its end
    rt.StepFrame(0.f);
    EXPECT_TRUE(body->GetCurrentAnimatorStateInfo(0).IsName("customer_nomal_touch_Question"));
    EXPECT_NEAR(body->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.f, 0.02f);
}

TEST_F(Look, APausedLookFreezesItsBodyAndBubble) {
    // Both animators belong to the look, and one pause flag has to stop the two together.
    look->IsPause.SetValue(true);
    EXPECT_EQ(body->speed(), 0.f);
    EXPECT_EQ(look->orderAnimator->speed(), 0.f);
    look->IsPause.SetValue(false);
    EXPECT_EQ(body->speed(), 1.f);
}

}  // namespace
}  // namespace popshop
