// The pan: the drag keeps the pan inside its border and measures its speed (zero a frame after it
// stops, and zero for a step in a frame that took no time), the throw area throws only at speeds
// from the dead zone up to a very fast swipe, the lids follow the play's progress, and a kernel
// that leaves the basket stops colliding.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Colliders2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "kitchen/Basket.h"
#include "kitchen/Pan.h"
#include "tests/game/kitchen/PanAreaFixture.h"

namespace popshop {
namespace {

using engine::Vector2;
using engine::Vector3;

class PanDrag : public testing::PanAreaFixture {
protected:
    PanController& controller() { return *area.panController; }
    Vector3 PanAt() { return controller().target->position(); }
    Vector2 Screen(Vector3 world) {
        const Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Grabs the pan where it is and moves the finger by `delta` world units.
    void Drag(Vector2 delta) {
        controller().BeginDragAt(Screen(PanAt()));
        controller().DragTo(Screen(PanAt() + Vector3(delta)));
    }
};

TEST_F(PanDrag, ThePanFollowsTheFingerInsideItsBorder) {
    const Vector3 start = PanAt();
    Drag({0.3f, 0.2f});
    EXPECT_NEAR(PanAt().x, start.x + 0.3f, 1e-3f);
    EXPECT_NEAR(PanAt().y, start.y + 0.2f, 1e-3f);
    EXPECT_NEAR(controller().Velocity().x, 0.3f * 60.f, 0.1f);
    // A finger far outside: the pan stands on the border's nearest point.
    const engine::Bounds border = controller().targetBorder->bounds();
    struct Case { Vector2 delta; Vector2 want; };
    for (auto [delta, want] : {Case{{10.f, 0.f}, {border.max().x, PanAt().y}}, {{-10.f, -10.f}, {border.min().x, border.min().y}},
                               {{0.f, 10.f}, {border.min().x, border.max().y}}}) {
        Drag(delta);
        EXPECT_NEAR(PanAt().x, want.x, 1e-3f);
        EXPECT_NEAR(PanAt().y, want.y, 1e-3f);
    }
    controller().ResetTargetPosition();
    EXPECT_EQ(PanAt(), start);
}

TEST_F(PanDrag, TheSpeedFallsToZeroAFrameAfterThePanStops) {
    Drag({0.1f, 0.f});
    rt.StepFrame(kFrame);  // the frame of the drag step keeps its speed
    EXPECT_GT(controller().Velocity().magnitude(), 1.f);
    rt.StepFrame(kFrame);
    EXPECT_EQ(controller().Velocity(), Vector2::zero());
    Drag({0.1f, 0.f});
    controller().SetEnabled(false);
    EXPECT_EQ(controller().Velocity(), Vector2::zero());
}

TEST_F(PanDrag, AStepInAFrameThatTookNoTimeMovesThePanWithoutSpeed) {
    engine::Time::SetTimeScale(0.f);
    rt.StepFrame(kFrame);
    ASSERT_EQ(engine::Time::deltaTime(), 0.f);
    const Vector3 start = PanAt();
    Drag({0.2f, 0.f});
    EXPECT_NEAR(PanAt().x, start.x + 0.2f, 1e-3f);
    EXPECT_EQ(controller().Velocity(), Vector2::zero());
    engine::Time::SetTimeScale(1.f);
}

class PanThrow : public PanDrag {
protected:
    // Frames of one physics step each, so every frame throws.
    static constexpr float kStep = 0.02f;

    // A lone body floating in the pan (in the throw area at the default height) with no gravity.
    engine::Rigidbody2D& Body(float height = 0.4f) {
        auto& object = engine::GameObject::Create("Kernel");
        object.transform().SetPosition(PanAt() + Vector3{0.f, height, 0.f});
        auto& body = object.AddComponent<engine::Rigidbody2D>();
        body.SetGravityScale(0.f);
        object.AddComponent<engine::CircleCollider2D>().SetRadius(0.1f);
        return body;
    }
};

TEST_F(PanThrow, OnlySpeedsFromTheDeadZoneUpToAFastSwipeThrow) {
    Pan* thrower = engine::GameObject::Find("Pan/ThrowArea")->GetComponent<Pan>();
    ASSERT_TRUE(thrower);
    controller().targetBorder->transform().SetLocalScale({1000.f, 1.f, 1.f});  // room for fast swipes
    struct Case { float speed; bool thrown; };
    for (auto [speed, thrown] : {Case{0.05f, false}, {0.1f, true}, {20.f, true}, {199.f, true}, {201.f, false},
                                 {400.f, false}}) {
        controller().ResetTargetPosition();
        auto& body = Body();
        controller().BeginDragAt(Screen(PanAt()));
        controller().DragTo(Screen(PanAt() + Vector3{speed * kFrame, 0.f, 0.f}));
        const float measured = controller().Velocity().magnitude();
        ASSERT_NEAR(measured, speed, speed * 1e-3f);
        // A speed exactly at the dead zone throws.
        thrower->deadZone = speed == 0.1f ? measured : 0.1f;
        thrower->OnTriggerStay2D(*body.GetComponent<engine::CircleCollider2D>());
        EXPECT_NEAR(body.velocity().x, thrown ? measured * thrower->thrust / body.mass() : 0.f, 1e-4f) << speed;
        engine::Object::DestroyImmediate(&body.gameObject());
    }
    thrower->deadZone = 0.1f;
}

TEST_F(PanThrow, AShakenPanThrowsTheKernelsInItThroughThePhysicsSteps) {
    auto& body = Body();
    rt.StepFrames(2, kStep);  // inside the throw area
    body.SetVelocity(Vector2::zero());
    Drag({0.1f, 0.f});  // 5 units a second
    // The step of the drag's frame and the one before the next frame finds the pan still.
    rt.StepFrames(2, kStep);
    const float twice = 2.f * 5.f * 0.06f / body.mass();
    EXPECT_NEAR(body.velocity().x, twice, 0.01f);
    rt.StepFrames(3, kStep);
    EXPECT_NEAR(body.velocity().x, twice, 0.01f);
}

TEST_F(PanThrow, AKernelThatLeavesTheBasketStopsColliding) {
    auto& body = Body(1.5f);  // above the rim
    rt.StepFrames(2, kStep);
    auto* collider = body.GetComponent<engine::CircleCollider2D>();
    ASSERT_TRUE(collider->enabled());
    body.SetVelocity({10.f, 0.f});
    rt.StepFrames(10, kStep);
    EXPECT_TRUE(collider->enabled());  // still over the pan
    rt.StepFrames(10, kStep);
    EXPECT_FALSE(collider->enabled());  // out past the rim: it falls away
    EXPECT_GT(body.position().x, 2.15f);
}

TEST_F(PanThrow, TheLidsFollowTheProgressOneAtATime) {
    PanColliderChanger& changer = *area.panColliderChanger;
    auto shown = [&] {
        const bool on[] = {changer.topCollider->enabled(), changer.topWillFinishCollider->enabled(),
                           changer.topFinishCollider->enabled()};
        EXPECT_EQ(on[0] + on[1] + on[2], 1);
        return changer.State().Value();
    };
    EXPECT_EQ(shown(), PanChangerState::Init);
    struct Case { float willFinish, finish, progress; PanChangerState want; };
    for (auto c : {Case{0.5f, 0.9f, 0.45f, PanChangerState::Init}, {0.5f, 0.9f, 0.5f, PanChangerState::WillFinish},
                   {0.5f, 0.9f, 0.85f, PanChangerState::WillFinish}, {0.5f, 0.9f, 0.9f, PanChangerState::Finish},
                   {0.5f, 0.9f, 0.2f, PanChangerState::Finish},  // never back by itself
                   {1.f, 1.f, 0.95f, PanChangerState::Init}, {1.f, 1.f, 1.f, PanChangerState::Finish}}) {
        if (c.willFinish == 1.f && c.progress < 1.f) changer.Reset();
        changer.willFinishValue = c.willFinish;
        changer.finishValue = c.finish;
        changer.ChangeState(c.progress);
        EXPECT_EQ(shown(), c.want) << c.progress;
    }
    changer.Reset();
    EXPECT_EQ(shown(), PanChangerState::Init);
}

}  // namespace
}  // namespace popshop
