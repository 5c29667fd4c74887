/*
 * Checks the easing curves, decimal flooring and time texts against fixed values. Most tests walk
 * a table of cases and print the input on failure, so a wrong row can be found. The time texts
 * come in two families: elapsed texts show the seconds as given, while the countdown texts with
 * unit names run one second ahead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "core/FloatExtentions.h"

namespace popshop {
namespace {

using F = FloatExtentions;

TEST(FloatExtentions, EasingEndsAndMiddles) {
    // The quarter point tells the curves apart, since they share both ends. Out forms mirror the
    // in forms: quadratic gives 1 - 0.75 * 0.75 = 0.4375. In-out forms squeeze the in curve into
    // the first half: 2 * 0.25 * 0.25 = 0.125.
    struct Case { float (*ease)(float); const char* name; float atQuarter; };
    const Case cases[] = {
        {F::EaseInQuadratic, "InQuadratic", 0.0625f},
        {F::EaseOutQuadratic, "OutQuadratic", 0.4375f},
        {F::EaseInOutQuadratic, "InOutQuadratic", 0.125f},
        {F::EaseInCubic, "InCubic", 0.015625f},
        {F::EaseOutCubic, "OutCubic", 0.578125f},
        {F::EaseInOutCubic, "InOutCubic", 0.0625f},
        {F::EaseInQuartic, "InQuartic", 0.00390625f},
        {F::EaseOutQuartic, "OutQuartic", 0.68359375f},
        {F::EaseInOutQuartic, "InOutQuartic", 0.03125f},
        {F::EaseInQuintic, "InQuintic", 0.0009765625f},
        {F::EaseOutQuintic, "OutQuintic", 0.7626953f},
        {F::EaseInOutQuintic, "InOutQuintic", 0.015625f},
        {F::EaseInSinusoidal, "InSinusoidal", 0.07612047f},
        {F::EaseOutSinusoidal, "OutSinusoidal", 0.38268343f},
        {F::EaseInOutSinusoidal, "InOutSinusoidal", 0.14644661f},
        {F::EaseInCircular, "InCircular", 0.031754163f},
        {F::EaseOutCircular, "OutCircular", 0.66143783f},
        {F::EaseInOutCircular, "InOutCircular", 0.0669873f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.ease(0.f), 0.f, 1e-6f) << c.name;
        EXPECT_NEAR(c.ease(1.f), 1.f, 1e-6f) << c.name;
        EXPECT_NEAR(c.ease(0.25f), c.atQuarter, 1e-6f) << c.name;
    }
    // The in-out forms take their second branch at one half and meet there.
    for (auto ease : {F::EaseInOutQuadratic, F::EaseInOutCubic, F::EaseInOutQuartic, F::EaseInOutQuintic,
                      F::EaseInOutSinusoidal, F::EaseInOutCircular})
        EXPECT_NEAR(ease(0.5f), 0.5f, 1e-6f);
}

// Callers must keep the input within 0 to 1 themselves. Outside it the polynomials run on, as in 1
// - 2 * 2 = -3 for input -1, and the circular forms take the root of a negative number and give
// NaN.
TEST(FloatExtentions, EasingIsNotClamped) {
    EXPECT_FLOAT_EQ(F::EaseInQuadratic(2.f), 4.f);
    EXPECT_FLOAT_EQ(F::EaseOutQuadratic(-1.f), -3.f);
    EXPECT_TRUE(std::isnan(F::EaseOutCircular(3.f)));
    EXPECT_TRUE(std::isnan(F::EaseInCircular(-2.f)));
}

// Flooring goes toward negative infinity, not toward zero: -1.231 at two places becomes -123.1,
// then -124, then -1.24.
TEST(FloatExtentions, FloorCutsInFloat) {
    struct Case { float f; unsigned int places; float want; };
    const Case cases[] = {
        {2.5f, 0, 2.f},
        {-2.5f, 0, -3.f},
        {1.239f, 2, 1.23f},
        {-1.231f, 2, -1.24f},
        // The float product rounds up to the whole number where a double one would stay below it.
        {0.29f, 2, 0.29f},
        {0.7f, 1, 0.7f},
        {4.35f, 2, 4.35f},
        {12.56f, 1, 12.5f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(F::Floor(c.f, c.places), c.want) << c.f << " to " << c.places;
}

TEST(FloatExtentions, Epsilon) {
    EXPECT_FLOAT_EQ(F::Epsilon, 1.1920930e-07f);
    // EXPECT_FLOAT_EQ accepts neighbouring floats, so this line is what pins the value strictly
    // above 2 to the power -23.
    EXPECT_GT(F::Epsilon, std::ldexp(1.f, -23));
}

// The first text always keeps the minutes and adds milliseconds. The timer text drops leading
// units that are zero, so 5 seconds give just "05".
TEST(FloatExtentions, ClockTexts) {
    struct Case { float seconds; const char* time; const char* timer; };
    const Case cases[] = {
        {65.5f, "01'05\"500", "01:05"},
        {3605.f, "01:00'05\"000", "01:00:05"},
        {5.f, "00'05\"000", "05"},
        {0.0005f, "00'00\"001", "00"},  // halves of a millisecond round away from zero
        {90000.f, "01:00'00\"000", "01:00:00"},  // days are dropped
    };
    for (const auto& c : cases) {
        EXPECT_EQ(F::ToTimeString(c.seconds), c.time) << c.seconds;
        EXPECT_EQ(F::ToTimerString(c.seconds), c.timer) << c.seconds;
    }
}

// The largest unit shown has no padding and the smaller ones have two digits. Units that are zero
// are left out unless isFull asks for them: 3600 seconds give the hour alone or the hour with 00
// minutes and 00 seconds.
TEST(FloatExtentions, UnitTexts) {
    struct Case { float seconds; bool isFull; const char* want; };
    const Case cases[] = {
        {3725.f, false, "1時間02分05秒"},
        {3600.f, false, "1時間"},
        {3600.f, true, "1時間00分00秒"},
        {0.f, false, "0秒"},
        {59.f, true, "59秒"},
        {90061.f, false, "1日01時間01分01秒"},
        {86400.f, false, "1日"},
    };
    for (const auto& c : cases) EXPECT_EQ(F::ToTimeStringJ(c.seconds, c.isFull), c.want) << c.seconds;
    // The countdown moves 59.2 on to 60 whole seconds, which carries into a full minute.
    EXPECT_EQ(F::ToTimerStringJ(59.2f), "1分00秒");
    // Without a unit text a unit folds into the next smaller one.
    EXPECT_EQ(F::ToTimeString(3725.f, "s", "m"), "62m05s");
    // Seconds have no smaller unit to fold into, so without their text the last 5 seconds are
    // lost.
    EXPECT_EQ(F::ToTimeString(3725.f, "", "m", "h"), "1h02m");
    EXPECT_EQ(F::ToTimeString(90000.f, "s", "m", "h"), "25h");
}

// The full form shows the extra second: 5400 becomes 1h30m01s. The short form shows one unit,
// rounded up: 125 seconds are a little over two minutes and give 3m, and 25 hours give 2d.
TEST(FloatExtentions, CountdownUnitTexts) {
    struct Case { float seconds; bool isFull; const char* want; };
    const Case cases[] = {
        {5400.f, false, "2h"},
        {5400.f, true, "1h30m01s"},
        {90000.f, false, "2d"},
        {125.f, false, "3m"},
        {42.f, false, "43s"},
        {42.f, true, "43s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(F::ToTimerString(c.seconds, "s", "m", "h", "d", c.isFull), c.want) << c.seconds;
    // With less than a minute left and no text for seconds, nothing remains to show and the result
    // is empty.
    EXPECT_EQ(F::ToTimerString(42.f, "", "m", "h", "d", false), "");
}

// NaN is reported as an invalid argument, while values too large to count, infinity included, are
// reported as overflow. Callers that catch only one of the two types miss the other.
TEST(FloatExtentions, TimeTextsRejectWhatNoClockCanShow) {
    EXPECT_THROW(F::ToTimeString(NAN), std::invalid_argument);
    EXPECT_THROW(F::ToTimerString(1e30f), std::overflow_error);
    EXPECT_THROW(F::ToTimeStringJ(INFINITY), std::overflow_error);
}

}  // namespace
}  // namespace popshop
