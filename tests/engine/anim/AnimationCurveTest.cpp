// Curve evaluation: the Hermite shape between keys, steps, and the three wrap modes on each side.
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(AnimationCurve, LinearAndEaseInOutFactoriesFollowTheirShape) {
    AnimationCurve linear = AnimationCurve::Linear(0.f, 0.f, 2.f, 10.f);
    AnimationCurve ease = AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    struct Case { float t, linear, ease; };
    for (auto [t, wantLinear, wantEase] : {Case{0.f, 0.f, 0.f}, {0.25f, 1.25f, 0.15625f}, {0.5f, 2.5f, 0.5f}, {1.f, 5.f, 1.f},
                                           {1.5f, 7.5f, 1.f}, {2.f, 10.f, 1.f}, {-1.f, 0.f, 0.f}, {3.f, 10.f, 1.f}}) {
        EXPECT_NEAR(linear.Evaluate(t), wantLinear, 1e-5f) << "linear at " << t;
        EXPECT_NEAR(ease.Evaluate(t), wantEase, 1e-5f) << "ease at " << t;
    }
    // The eased curve is symmetric and flat at both ends.
    EXPECT_NEAR(ease.Evaluate(0.25f) + ease.Evaluate(0.75f), 1.f, 1e-5f);
    EXPECT_LT(ease.Evaluate(0.01f), 0.001f);
}

TEST(AnimationCurve, TangentsShapeTheSegment) {
    // A jump arc: rises from 0 with slope 4, back to 0 at t = 1 arriving with slope -4.
    AnimationCurve arc{Keyframe{0.f, 0.f, 0.f, 4.f}, Keyframe{1.f, 0.f, -4.f, 0.f}};
    EXPECT_NEAR(arc.Evaluate(0.5f), 1.f, 1e-5f);
    EXPECT_NEAR(arc.Evaluate(0.25f), arc.Evaluate(0.75f), 1e-5f);
    // An infinite tangent holds the left value until the next key.
    const float inf = std::numeric_limits<float>::infinity();
    AnimationCurve step{Keyframe{0.f, 1.f, 0.f, inf}, Keyframe{1.f, 5.f, inf, 0.f}};
    EXPECT_EQ(step.Evaluate(0.99f), 1.f);
    EXPECT_EQ(step.Evaluate(1.f), 5.f);
}

TEST(AnimationCurve, WrapModesOnEitherSide) {
    struct Case { WrapMode pre, post; float t, want; };
    const Case cases[] = {
        {WrapMode::Clamp, WrapMode::Clamp, 5.f, 4.f},      {WrapMode::Clamp, WrapMode::Clamp, -3.f, 0.f},
        {WrapMode::Clamp, WrapMode::Loop, 2.5f, 1.f},      {WrapMode::Clamp, WrapMode::Loop, 4.f, 0.f},
        {WrapMode::Clamp, WrapMode::Loop, 6.5f, 1.f},      {WrapMode::Loop, WrapMode::Clamp, -0.5f, 3.f},
        {WrapMode::Clamp, WrapMode::PingPong, 3.f, 2.f},   {WrapMode::Clamp, WrapMode::PingPong, 4.f, 0.f},
        {WrapMode::Clamp, WrapMode::PingPong, 5.5f, 3.f},  {WrapMode::PingPong, WrapMode::Clamp, -0.5f, 1.f},
        {WrapMode::PingPong, WrapMode::Clamp, -2.f, 4.f},
    };
    // Keys from 0 to 2 rising linearly 0 -> 4.
    for (const Case& c : cases) {
        AnimationCurve curve = AnimationCurve::Linear(0.f, 0.f, 2.f, 4.f);
        curve.preWrapMode = c.pre;
        curve.postWrapMode = c.post;
        EXPECT_NEAR(curve.Evaluate(c.t), c.want, 1e-4f)
            << "t " << c.t << " pre " << int(c.pre) << " post " << int(c.post);
    }
}

TEST(AnimationCurve, KeysStayInTimeOrderAndDegenerateCurvesAreSafe) {
    EXPECT_EQ(AnimationCurve{}.Evaluate(3.f), 0.f);
    AnimationCurve curve{Keyframe{1.f, 7.f}};
    curve.postWrapMode = WrapMode::Loop;
    EXPECT_EQ(curve.Evaluate(100.f), 7.f);  // one key: no span to wrap over

    EXPECT_EQ(curve.AddKey(0.f, 1.f), 0);
    EXPECT_EQ(curve.AddKey(2.f, 3.f), 2);
    EXPECT_EQ(curve.AddKey(1.f, 9.f), -1);  // time taken: refused
    EXPECT_EQ(curve.MoveKey(0, Keyframe{3.f, 5.f}), 2);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[0].time, 1.f);
    EXPECT_EQ(curve[2].value, 5.f);
    EXPECT_EQ(curve.MoveKey(0, Keyframe{2.f, 0.f}), -1);
    EXPECT_EQ(curve[0].value, 7.f);  // a refused move leaves the key where it was
    EXPECT_THROW(curve.RemoveKey(3), std::out_of_range);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.firstTime(), 2.f);
}

}  // namespace
}  // namespace engine
