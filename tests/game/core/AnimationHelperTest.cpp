/*
 * Runs tween coroutines on a test runtime with fixed frame times and checks the exact values they
 * write. A tween takes its first step inside `StartCoroutine`, using the delta of the frame
 * before, so each test first steps one frame to set that delta. Later frames advance the tween
 * until a closing step writes the end value once more. The same pattern underlies the tweens for
 * transforms, UI and materials, the shake, the parallel runner and the case of a destroyed target.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/AnimationHelper.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"

namespace popshop {
namespace {

using AH = AnimationHelper;
using engine::Vector3;

// An empty component, there only to own the coroutines.
struct Owner : engine::Component {};

// The runtime is declared before the object and its owner because members are built in that order
// and game objects are created within a running runtime.
class AnimationHelperTest : public ::testing::Test {
protected:
    // The frame before the tween sets the delta its first step (inside the start) reads.
    void Prime(float dt) { rt.StepFrame(dt); }
    // Builds a tween that appends each value it is given to `values`, so a test sees the number of
    // calls as well as the numbers. It does not run until a component starts it.
    AH::Routine Record(float duration, AH::Curve curve = std::nullopt, float t0 = 0, float direction = 1) {
        return AH::Animate(duration, [this](float v) { values.push_back(v); }, std::move(curve), t0, direction);
    }

    engine::TestRuntime rt;
    engine::GameObject& object = engine::GameObject::Create("Owner");
    Owner& owner = object.AddComponent<Owner>();
    std::vector<float> values;
};

// The time moves by dt / duration, and the step repeats while the time before it is within 0..1;
// the written value is clamped. With 0.3 the times are 0.3, 0.6, 0.9 and 1.2, written as 1, and
// the closing step writes 1 again. With 0.25 the time lands on 1 exactly, which is still in range,
// so one more step follows and the end is written three times.
TEST_F(AnimationHelperTest, AnimateCallSequences) {
    struct Case { float dt, t0, direction; std::vector<float> values; const char* what; };
    const Case cases[] = {
        {0.3f, 0, 1, {0.3f, 0.6f, 0.9f, 1, 1}, "the crossing step writes the end, the closing step again"},
        {0.25f, 0, 1, {0.25f, 0.5f, 0.75f, 1, 1, 1}, "landing on 1 stays in range: three ends"},
        {0.25f, 1, -1, {0.75f, 0.5f, 0.25f, 0, 0, 0}, "backward ends on the curve at 0"},
        {0.25f, 1.5f, 1, {1}, "starting above the range: one call"},
        {0.25f, -0.5f, 1, {0}, "starting below the range: one call at 0"},
    };
    for (const auto& c : cases) {
        // Cases share the owner and the list, so a tween left over from a failed case must not
        // write into the next one.
        owner.StopAllCoroutines();
        values.clear();
        Prime(c.dt);
        const engine::Coroutine tween = owner.StartCoroutine(Record(1, std::nullopt, c.t0, c.direction));
        EXPECT_EQ(values.size(), 1u) << c.what << ": the first call comes inside the start";
        // The cap of ten frames turns a tween that never ends into a failure instead of a hang.
        for (int i = 0; i < 10 && tween.IsRunning(); ++i) rt.StepFrame(c.dt);
        EXPECT_FALSE(tween.IsRunning()) << c.what;
        ASSERT_EQ(values.size(), c.values.size()) << c.what;
        for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], c.values[i], 1e-5f) << c.what << " " << i;
    }
}

TEST_F(AnimationHelperTest, CurveShapesTheValue) {
    Prime(0.5f);
    // The curve maps 0..1 to 10..20. The steps fall at 0.5, at 1 and past the end, followed by the
    // closing step: 15, then 20 three times.
    owner.StartCoroutine(Record(1, engine::AnimationCurve::Linear(0, 10, 1, 20)));
    rt.StepFrames(4, 0.5f);
    EXPECT_EQ(values, (std::vector<float>{15, 20, 20, 20}));
}

TEST_F(AnimationHelperTest, EulerTweenSweepsThePlainNumbers) {
    engine::Transform& t = object.transform();
    Prime(0.5f);
    // The angles are blended as plain numbers, so half way from 350 to 10 is 180. The turn takes
    // the long way round, not the 20 degrees through 0.
    owner.StartCoroutine(AH::AnimateLocalEulerAngles(1, t, {0, 0, 350}, {0, 0, 10}));
    EXPECT_NEAR(t.localEulerAngles().z, 180, 1e-3f) << "half way back through 180, not through 0";
    rt.StepFrames(3, 0.5f);
    EXPECT_NEAR(t.localEulerAngles().z, 10, 1e-3f);
}

TEST_F(AnimationHelperTest, PositionScaleAndRotationTweensEndOnTheirTargets) {
    engine::Transform& t = object.transform();
    Prime(0.1f);
    const auto q = engine::Quaternion::Euler(0, 0, 90);
    owner.StartCoroutine(AH::AnimateLocalPosition(0.5f, t, {0, 0, 0}, {2, 4, 0}));
    owner.StartCoroutine(AH::AnimateLocalScale(0.5f, t, {1, 1, 1}, {3, 3, 3}));
    owner.StartCoroutine(AH::AnimateLocalRotation(0.5f, t, engine::Quaternion::identity(), q));
    // The first step is 0.1 / 0.5 = 0.2 of the way, and 0.2 * (2, 4) is (0.4, 0.8).
    EXPECT_EQ(t.localPosition(), Vector3(0.4f, 0.8f, 0));
    // Eight frames are more than the tween needs. The exact comparisons below hold because the
    // closing step writes the target itself, without the rounding of summed steps.
    rt.StepFrames(8, 0.1f);
    EXPECT_EQ(t.localPosition(), Vector3(2, 4, 0));
    EXPECT_EQ(t.localScale(), Vector3(3, 3, 3));
    EXPECT_TRUE(t.localRotation() == q);
}

TEST_F(AnimationHelperTest, VectorTweensOvershootWithTheCurveButRotationsDoNot) {
    engine::Transform& t = object.transform();
    // The curve ends at 2, twice the way to the target. Scale follows it: 1 + 2 * (2 - 1) = 3. The
    // rotation's blend is limited to 1 and stays at the end rotation.
    const auto overshoot = engine::AnimationCurve::Linear(0, 0, 1, 2);
    const auto q = engine::Quaternion::Euler(0, 0, 90);
    Prime(0.5f);
    owner.StartCoroutine(AH::AnimateLocalScale(1, t, {1, 1, 1}, {2, 2, 2}, overshoot));
    owner.StartCoroutine(AH::AnimateLocalRotation(1, t, engine::Quaternion::identity(), q, overshoot));
    EXPECT_EQ(t.localScale(), Vector3(2, 2, 2)) << "the curve's 1 half way";
    rt.StepFrames(3, 0.5f);
    EXPECT_EQ(t.localScale(), Vector3(3, 3, 3)) << "the curve's 2: past the end scale";
    EXPECT_TRUE(t.localRotation() == q) << "rotations stop at the end rotation";
}

TEST_F(AnimationHelperTest, UiTweensMoveTheAnchorAndTheColour) {
    engine::GameObject& panel = engine::GameObject::Create("Panel");
    auto& rect = panel.AddComponent<engine::ui::RectTransform>();
    auto& image = panel.AddComponent<engine::ui::Image>();
    auto& label = panel.AddComponent<engine::ui::TextMesh>();
    Prime(0.25f);
    const engine::Color clear(1, 1, 1, 0), red(1, 0, 0, 1);
    owner.StartCoroutine(AH::AnimateAnchoredPosition(1, rect, {0, 0}, {100, -40}));
    owner.StartCoroutine(AH::AnimateImageColor(1, image, clear, red));
    owner.StartCoroutine(AH::AnimateTextColor(1, label, red, clear, engine::AnimationCurve::Linear(0, 0, 1, 2)));
    // A quarter of the way, with a delta of 0.25 over one second; the colours below are read at
    // the same moment.
    EXPECT_EQ(rect.anchoredPosition(), engine::Vector2(25, -10));
    EXPECT_NEAR(image.color.a, 0.25f, 1e-5f);
    EXPECT_NEAR(image.color.g, 0.75f, 1e-5f);
    EXPECT_NEAR(label.color.a, 0.5f, 1e-5f) << "the curve's 0.5 at a quarter";
    // This tween starts later in the test, but no frame has passed since the others began, so it
    // reads the same delta and also stands at a quarter.
    auto glow = std::make_shared<engine::Material>();
    owner.StartCoroutine(AH::AnimateMaterialColor(1, glow, "_GlowColor", clear, red));
    EXPECT_NEAR(glow->GetColor("_GlowColor").a, 0.25f, 1e-5f);
    // Two more steps bring the time to 0.75, where the label's curve gives 1.5.
    rt.StepFrames(2, 0.25f);
    EXPECT_NEAR(label.color.a, 0.f, 1e-5f) << "colour values are clamped: the curve's 1.5 stops at the end colour";
    rt.StepFrames(4, 0.25f);
    EXPECT_EQ(rect.anchoredPosition(), engine::Vector2(100, -40));
    EXPECT_NEAR(image.color.r, 1, 1e-5f);
    EXPECT_NEAR(image.color.a, 1, 1e-5f);
    EXPECT_EQ(glow->GetColor("_GlowColor"), red);
    EXPECT_EQ(glow->color(), engine::Color::white()) << "only the named property moves";
}

// The offset grows with time and is dropped at the end, so the object has to finish exactly at
// home and not merely close to it.
TEST_F(AnimationHelperTest, ShakeGrowsThenReturnsHome) {
    engine::Transform& t = object.transform();
    const Vector3 home{1, 2, 0};
    Prime(0.01f);
    const engine::Coroutine shake = owner.StartCoroutine(AH::ShakeLocalPosition(1, t, home));
    EXPECT_LT((t.localPosition() - home).magnitude(), 0.01f) << "starts at home plus almost nothing";
    float largest = 0;
    // With the step inside the start, 98 frames bring the time to about 0.99, so the largest
    // offset is taken while the shake is still running.
    for (int i = 0; i < 98; ++i) {
        rt.StepFrame(0.01f);
        largest = std::fmax(largest, (t.localPosition() - home).magnitude());
    }
    EXPECT_GT(largest, 0.1f);
    // The offset is at most 0.2 on each of x and y, so the limit is the diagonal, about 0.283.
    EXPECT_LE(largest, 0.2f * std::sqrt(2.f) + 1e-4f);
    for (int i = 0; i < 20 && shake.IsRunning(); ++i) rt.StepFrame(0.01f);
    EXPECT_FALSE(shake.IsRunning());
    EXPECT_EQ(t.localPosition(), home);
}

TEST_F(AnimationHelperTest, ParallelEndsWithTheLongest) {
    Prime(0.1f);
    std::vector<AH::Routine> none;
    EXPECT_FALSE(owner.StartCoroutine(AH::AnimateParallel(owner, std::move(none))).IsRunning())
        << "no routines: over inside the start";

    std::vector<AH::Routine> two;
    // The callbacks store the frame in which each tween ended. The -1 start values make the
    // comparison below fail if neither of them ever finishes.
    int frame = 0, shortDone = -1, longDone = -1;
    two.push_back(AH::RunWithCallBack(AH::Animate(0.2f, [](float) {}), [&] { shortDone = frame; }));
    two.push_back(AH::RunWithCallBack(AH::Animate(0.5f, [](float) {}), [&] { longDone = frame; }));
    const engine::Coroutine parallel = owner.StartCoroutine(AH::AnimateParallel(owner, std::move(two)));
    // The frame is counted before it is stepped, so a callback that runs in the step stores that
    // frame's own number.
    while (parallel.IsRunning() && frame < 20) {
        ++frame;
        rt.StepFrame(0.1f);
    }
    EXPECT_GT(longDone, shortDone);
    EXPECT_GE(frame, longDone) << "not before the longer tween";
    // The runner may look at its routines before or after the longer tween ends within a frame, so
    // one frame of delay is allowed.
    EXPECT_LE(frame, longDone + 1) << "in its first step after the longer tween";
}

// The coroutine belongs to the owner, which stays alive, so destroying the target does not stop
// it; it is stepped once more and ends by failing.
TEST_F(AnimationHelperTest, TweenOfADestroyedObjectEnds) {
    engine::GameObject& target = engine::GameObject::Create("Target");
    Prime(0.1f);
    const engine::Coroutine tween =
        owner.StartCoroutine(AH::AnimateLocalPosition(1, target.transform(), {0, 0, 0}, {1, 0, 0}));
    engine::Object::DestroyImmediate(&target);
    // The capture has to exist before the next frame, because the error is logged during that
    // step.
    engine::LogCapture log;
    rt.StepFrame(0.1f);
    EXPECT_FALSE(tween.IsRunning());
    // The step that reaches for the gone target fails, and the routine ends with that error.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has been destroyed"));
}

}  // namespace
}  // namespace popshop
