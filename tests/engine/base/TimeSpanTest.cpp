/*
 * Exercises a signed duration counted in ticks: building it from seconds or parts, splitting it
 * again, and writing it as text. Results that do not fit 64 bits must throw instead of wrapping.
 * The fixed text forms show a minus sign, while custom formats drop it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/base/FormatError.h"
#include "engine/base/TimeSpan.h"

using engine::TimeSpan;

// 1.0005 s is 1000.5 ms and becomes 1001, and its negative becomes -1001; 0.0004999 s is just
// under half a millisecond and becomes 0.
TEST(TimeSpan, FromSecondsRoundsToTheMillisecondHalvesAwayFromZero) {
    struct Case {
        double seconds;
        int64_t milliseconds;
    };
    for (auto [seconds, milliseconds] : {Case{1.0004, 1000},
                                         {1.0005, 1001},
                                         {-1.0005, -1001},
                                         {0.0004999, 0},
                                         {65.5, 65500},
                                         {10799, 10799000}})
        EXPECT_EQ(TimeSpan::FromSeconds(seconds).Ticks(), milliseconds * TimeSpan::TicksPerMillisecond)
            << seconds;
    // NaN is a bad argument, whereas a number too large for the tick count is an overflow.
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
    EXPECT_THROW(TimeSpan::FromSeconds(1e300), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromDays(-1e15), std::overflow_error);
}

TEST(TimeSpan, PartsAndTotals) {
    const TimeSpan span(1, 2, 3, 4, 500);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 500);
    // 86400 + 7200 + 180 + 4.5 = 93784.5 seconds.
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.5);
    // Three arguments are hours, minutes and seconds, and parts may exceed their usual limit: 90
    // minutes carries into the hours.
    EXPECT_DOUBLE_EQ(TimeSpan(0, 90, 0).TotalMinutes(), 90.0);
    const TimeSpan negative = -span;
    // Every part takes the sign of the whole, so negating the span gives -2 hours and not a
    // borrowed positive value.
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Duration(), span);
    // The smallest tick count has no positive counterpart in 64 bits.
    EXPECT_THROW(TimeSpan::MinValue().Negate(), std::overflow_error);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan(INT32_MAX, INT32_MAX, 0, 0), std::out_of_range);
}

// The c form writes days and fraction only when they are not zero, g also drops the leading zero
// of the hours and trailing zeros of the fraction, and G always writes everything. MinValue checks
// that the parts are split without negating the total first.
TEST(TimeSpan, StandardTexts) {
    struct Case {
        TimeSpan span;
        const char* constant;
        const char* shortGeneral;
        const char* longGeneral;
    };
    const Case cases[] = {
        {TimeSpan::FromSeconds(10799), "02:59:59", "2:59:59", "0:02:59:59.0000000"},
        {TimeSpan(1, 2, 3, 4), "1.02:03:04", "1:2:03:04", "1:02:03:04.0000000"},
        {TimeSpan(0, 0, 0, 5, 250), "00:00:05.2500000", "0:00:05.25", "0:00:00:05.2500000"},
        {-TimeSpan(0, 1, 2, 3), "-01:02:03", "-1:02:03", "-0:01:02:03.0000000"},
        {TimeSpan(0), "00:00:00", "0:00:00", "0:00:00:00.0000000"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808", "-10675199:2:48:05.4775808",
         "-10675199:02:48:05.4775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.span.ToString(), c.constant);
        EXPECT_EQ(c.span.ToString("c"), c.constant);
        EXPECT_EQ(c.span.ToString("g"), c.shortGeneral);
        EXPECT_EQ(c.span.ToString("G"), c.longGeneral);
    }
}

// Letters and separators print as themselves only when quoted or escaped. The % in "%d" marks a
// lone specifier as a custom format.
TEST(TimeSpan, CustomTextsNeedEscapedLiterals) {
    const TimeSpan span(3, 4, 5, 6, 70);
    struct Case {
        const char* format;
        const char* text;
    };
    for (auto [format, text] : {Case{"hh\\:mm\\:ss", "04:05:06"},
                                {"%d", "3"},
                                {"ddd' days'", "003 days"},
                                {"m\\m\\ s\\s", "5m 6s"},
                                {"ss\\.fff", "06.070"},
                                {"ss\\.FFF", "06.07"},
                                {"\"[\"h\"]\"", "[4]"}})
        EXPECT_EQ(span.ToString(format), text) << format;
    EXPECT_EQ((-span).ToString("hh\\:mm"), "04:05");  // custom texts carry no sign
    // These fail through a bare colon or space, too many h or f letters, an unknown letter, an
    // unfinished literal, or a % with nothing after it.
    for (const char* bad : {"hh:mm", "m\\m s", "hhh", "x", "'open", "ss\\", "ffffffff", "%"})
        EXPECT_THROW(span.ToString(bad), engine::FormatError) << bad;
}
