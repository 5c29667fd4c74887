/*
 * Checks the two shared smoothing curves against the cubic 3u² - 2u³ and its mirror image, and the
 * helpers that find a curve's largest and smallest key value. The curves are sampled inside their
 * range and, for the rising one, beyond both ends.
 */
#include <gtest/gtest.h>

#include "core/AnimationCurveExtensions.h"

namespace popshop {
namespace {

using ACE = AnimationCurveExtensions;
using engine::AnimationCurve;

TEST(AnimationCurveExtensions, SmoothCurvesEaseInAndOut) {
    for (float u : {0.f, 0.1f, 0.25f, 0.5f, 0.8f, 1.f}) {
        // At 0.25 this gives 0.1875 - 0.03125 = 0.15625.
        const float smooth = 3 * u * u - 2 * u * u * u;
        EXPECT_NEAR(ACE::Smooth01().Evaluate(u), smooth, 1e-5f) << u;
        EXPECT_NEAR(ACE::Smooth10().Evaluate(u), 1 - smooth, 1e-5f) << u;
    }
    EXPECT_FLOAT_EQ(ACE::Smooth01().Evaluate(-1), 0) << "holds its ends";
    EXPECT_FLOAT_EQ(ACE::Smooth01().Evaluate(2), 1);
    EXPECT_EQ(&ACE::Smooth01(), &ACE::Smooth01()) << "made once and shared";
}

TEST(AnimationCurveExtensions, KeyExtremes) {
    struct Case { AnimationCurve curve; float max, min; };
    // The maximum search starts from 0 and the minimum search from the largest float, so a curve
    // without keys returns those starting values.
    const Case cases[] = {
        {AnimationCurve{{0, -3}, {1, -1}}, 0, -3},  // the maximum never goes below 0
        {AnimationCurve{{0, 2}, {0.5f, 7}, {1, 4}}, 7, 2},
        {AnimationCurve{}, 0, 3.4028235e38f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ACE::GetMax(c.curve), c.max);
        EXPECT_FLOAT_EQ(ACE::GetMin(c.curve), c.min);
    }
}

}  // namespace
}  // namespace popshop
