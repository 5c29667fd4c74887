// Tween components: progress on scaled time, easing, completion, Stop, replacement, and the
// per-frame spin.
#include <gtest/gtest.h>

#include "core/AnimationCurveExtensions.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "shell/presentation/ImageColorTo.h"
#include "shell/presentation/LocalScaleTo.h"
#include "shell/presentation/MoveTo.h"
#include "shell/presentation/Rotate.h"
#include "shell/presentation/RotateTo.h"
#include "shell/presentation/RotateToZ.h"
#include "tests/game/shell/presentation/PresentationTestSupport.h"

namespace popshop {
namespace {

// Starts tweens on fresh objects, steps the runtime by fixed amounts and compares the transform or
// colour with values worked out by hand. A Change call sets the start, target, length and easing;
// the frames after it move the object, and its callback runs at the end. Checks of the end state
// often step a little past the length, so that rounding in the summed frame times cannot leave a
// tween unfinished.
class Tweens : public ::testing::Test {
protected:
    template <class T>
    T& Make() {
        return engine::GameObject::Create("Tweened").AddComponent<T>();
    }
    engine::TestRuntime rt;
};

TEST_F(Tweens, ALinearTweenIsHalfwayAtHalfItsIntervalAndEndsExactlyWithOneCallback) {
    auto& move = Make<MoveTo>();
    int done = 0;
    move.ChangePosition({10.f, 0.f, 0.f}, 0.5f, [&] { ++done; }, EasingType::Linear);
    EXPECT_EQ(move.transform().position(), engine::Vector3::zero());  // nothing until the next frame
    // Five frames of 0.05 s make 0.25 s, half of the 0.5 s length, so x is 10 * 0.5 = 5.
    rt.StepFrames(5, 0.05f);
    EXPECT_NEAR(move.transform().position().x, 5.f, 1e-4f);
    rt.StepFrames(5, 0.05f);
    EXPECT_FLOAT_EQ(move.transform().position().x, 10.f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(move.IsTweening());
    rt.StepFrames(5, 0.05f);
    EXPECT_EQ(done, 1);
}

TEST_F(Tweens, ATweenOfNoLengthCompletesAtItsNextFrameEvenWhileTheGameIsPaused) {
    for (float interval : {0.f, -1.f}) {
        // With a scale of 0 no scaled time passes, so completion cannot come from elapsed time.
        // The scale is global and must be set back to 1 at the end, or later tests would stand
        // still.
        engine::Time::SetTimeScale(0.f);
        auto& scale = Make<LocalScaleTo>();
        int done = 0;
        scale.ChangeLocalScale({2.f, 2.f, 2.f}, interval, [&] { ++done; }, EasingType::Smooth);
        rt.StepFrame();
        EXPECT_EQ(scale.transform().localScale(), (engine::Vector3{2.f, 2.f, 2.f})) << interval;
        EXPECT_EQ(done, 1) << interval;
        rt.StepFrames(3);
        EXPECT_EQ(done, 1) << interval;
    }
    engine::Time::SetTimeScale(1.f);
}

TEST_F(Tweens, ASmoothTweenEasesInAndOutAndEndsOnTarget) {
    auto& scale = Make<LocalScaleTo>();
    scale.ChangeLocalScale({0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, 1.f, EasingType::Smooth);
    // A quarter of the 1 s length. As the scale runs from 0 to 1, its value is the eased progress
    // itself and can be compared with the curve directly.
    rt.StepFrame(0.25f);
    EXPECT_NEAR(scale.transform().localScale().x, AnimationCurveExtensions::Smooth01().Evaluate(0.25f), 1e-4f);
    EXPECT_LT(scale.transform().localScale().x, 0.25f);  // slow start
    rt.StepFrames(3, 0.25f);
    EXPECT_FLOAT_EQ(scale.transform().localScale().x, 1.f);
}

TEST_F(Tweens, StopLeavesTheObjectWhereItIsWithoutTheCallbackAndAReplacedTweensCallbackNeverRuns) {
    auto& move = Make<MoveTo>();
    int first = 0, second = 0;
    move.ChangePosition({10.f, 0.f, 0.f}, 1.f, [&] { ++first; }, EasingType::Linear);
    rt.StepFrames(5, 0.1f);
    move.Stop();
    rt.StepFrames(10, 0.1f);
    EXPECT_NEAR(move.transform().position().x, 5.f, 1e-4f);
    EXPECT_EQ(first, 0);

    // Counts into first again, so the final check that it is 0 covers both the stopped and the
    // replaced tween.
    move.ChangePosition({0.f, 0.f, 0.f}, 1.f, [&] { ++first; }, EasingType::Linear);
    rt.StepFrames(2, 0.1f);
    move.ChangePosition({5.f, 5.f, 0.f}, 1.f, [&] { ++second; }, EasingType::Linear);  // from where it is
    // The replaced tween ran from 5 towards 0 for 0.2 of its length: 5 - 5 * 0.2 = 4. The new one
    // must start there, not at 5 or 0.
    EXPECT_NEAR(move.fromPosition.x, 4.f, 1e-4f);
    rt.StepFrames(12, 0.1f);
    EXPECT_EQ(move.transform().position(), (engine::Vector3{5.f, 5.f, 0.f}));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(Tweens, RotationsTurnAboutTheObjectsOwnAxisAndTowardsATarget) {
    auto& turn = Make<RotateToZ>();
    // The tilt about x makes the object's own z axis differ from the world's, so turning about the
    // wrong one would be noticed.
    turn.transform().SetRotation(engine::Quaternion::Euler(30.f, 0.f, 0.f));
    const engine::Quaternion start = turn.transform().rotation();
    turn.ChangeRotation(90.f, 1.f, EasingType::Linear);
    rt.StepFrames(11, 0.1f);
    // Multiplying on the right applies the turn in the object's own space; the other order would
    // turn it about the world's axis.
    const engine::Quaternion want = start * engine::Quaternion::AngleAxis(90.f, engine::Vector3::forward());
    EXPECT_LT(engine::Quaternion::Angle(turn.transform().rotation(), want), 0.01f);

    auto& rotate = Make<RotateTo>();
    const engine::Quaternion target = engine::Quaternion::Euler(0.f, 0.f, 120.f);
    rotate.ChangeRotation(target, 0.5f, EasingType::Smooth);
    rt.StepFrames(6, 0.1f);
    EXPECT_LT(engine::Quaternion::Angle(rotate.transform().rotation(), target), 0.01f);
}

TEST_F(Tweens, AnImageColourStartsFromAGivenColourAtOnceAndRunsLinearly) {
    engine::ui::Image* image = nullptr;
    ImageColorTo* tween = nullptr;
    testing::Built([&] {
        auto& object = engine::GameObject::Create("Image");
        image = &object.AddComponent<engine::ui::Image>();
        tween = &object.AddComponent<ImageColorTo>();
    });
    tween->ChangeColor(engine::Color::black(), engine::Color::white(), 1.f);
    EXPECT_EQ(image->color, engine::Color::black());
    rt.StepFrames(5, 0.1f);
    EXPECT_NEAR(image->color.r, 0.5f, 1e-4f);
    rt.StepFrames(5, 0.1f);
    EXPECT_EQ(image->color, engine::Color::white());
    // Without a length the colour is set in the call itself, with no frame in between.
    tween->ChangeColor(engine::Color::red());
    EXPECT_EQ(image->color, engine::Color::red());
}

TEST_F(Tweens, RotateTurnsItsSpeedInDegreesEveryFrame) {
    auto& spin = Make<Rotate>();
    // No speed is given, so this checks the component's default: -120 degrees a second about z, or
    // -2 degrees a frame. The tolerance leaves room for rounding over 60 small turns.
    rt.StepFrames(60);  // one second at 60 frames a second
    EXPECT_LT(engine::Quaternion::Angle(spin.transform().rotation(), engine::Quaternion::Euler(0.f, 0.f, -120.f)), 0.05f);
}

}  // namespace
}  // namespace popshop
