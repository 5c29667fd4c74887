/*
 * Exercises a date-time value that is a tick count from 0001-01-01 plus a kind (Utc, Local or
 * Unspecified). The tests go from calendar fields and range checks through arithmetic to the
 * integer, XML and culture text forms, mostly writing a value out and reading it back. Equality
 * compares ticks and ignores the kind, so a kind that matters gets its own assertion. Tests whose
 * results depend on the system zone create a TimeZoneScope before converting anything.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "TimeZoneScope.h"
#include "engine/base/DateTime.h"
#include "engine/base/FormatError.h"

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {
// Ticks stay below bit 62: the largest, 3155378975999999999, is under 2^62 = 4611686018427387904.
// That leaves the two top bits of the binary form free for the kind.
constexpr int64_t UtcBit = int64_t{1} << 62;
// The sign bit, so the binary form of a Local value is negative. The literal is unsigned and then
// cast because it does not fit a signed 64-bit integer.
constexpr int64_t LocalBit = static_cast<int64_t>(0x8000000000000000ULL);
}  // namespace

// Each row is checked both ways: ticks to fields, then fields back to ticks. The day-of-year
// values pin the leap rule: 29 February 2024 is 31 + 29 = 60, and 1 March 1900 is 31 + 28 + 1 =
// 60.
TEST(DateTime, CalendarFieldsFromTicks) {
    struct Case {
        int64_t ticks;
        int year, month, day, hour, minute, second, dayOfYear;
    };
    const Case cases[] = {
        {0, 1, 1, 1, 0, 0, 0, 1},
        {DateTime::UnixEpochTicks, 1970, 1, 1, 0, 0, 0, 1},
        {630822816000000000, 2000, 1, 1, 0, 0, 0, 1},
        {DateTime(2024, 2, 29, 13, 14, 15).Ticks(), 2024, 2, 29, 13, 14, 15, 60},
        {DateTime(2024, 12, 31).Ticks(), 2024, 12, 31, 0, 0, 0, 366},
        {DateTime(2023, 12, 31).Ticks(), 2023, 12, 31, 0, 0, 0, 365},
        {DateTime(1900, 3, 1).Ticks(), 1900, 3, 1, 0, 0, 0, 60},  // 1900 is not a leap year
        {DateTime::MaxTicks, 9999, 12, 31, 23, 59, 59, 365},
    };
    for (const auto& c : cases) {
        DateTime t(c.ticks);
        EXPECT_EQ(t.Year(), c.year) << c.ticks;
        EXPECT_EQ(t.Month(), c.month) << c.ticks;
        EXPECT_EQ(t.Day(), c.day) << c.ticks;
        EXPECT_EQ(t.Hour(), c.hour) << c.ticks;
        EXPECT_EQ(t.Minute(), c.minute) << c.ticks;
        EXPECT_EQ(t.Second(), c.second) << c.ticks;
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear) << c.ticks;
        // The constructor used here takes whole seconds, so the fraction is cut from the expected
        // ticks. Only the MaxTicks row has one: it ends 9,999,999 ticks into its last second.
        EXPECT_EQ(DateTime(c.year, c.month, c.day, c.hour, c.minute, c.second).Ticks(),
                  c.ticks - c.ticks % TimeSpan::TicksPerSecond);
    }
    EXPECT_EQ(DateTime(2026, 12, 27).DayOfWeek(), engine::DayOfWeek::Sunday);
    EXPECT_EQ(DateTime::MinValue().DayOfWeek(), engine::DayOfWeek::Monday);
}

// Bad fields, bad raw ticks and arithmetic that leaves the range must all throw the same exception
// type, instead of wrapping or clamping as zone conversions do at the ends.
TEST(DateTime, RejectsFieldsAndTicksOutOfRange) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 24), std::out_of_range);
    // A single integer argument means ticks, not a year. MaxTicks + 1 below still fits in 64 bits,
    // so it is the range check that must catch it.
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    // NaN compares false with both ends of the range, so a check for "too small or too large"
    // would not stop it.
    EXPECT_THROW(DateTime::MinValue().AddSeconds(std::nan("")), std::out_of_range);
}

TEST(DateTime, ArithmeticRoundsToTheMillisecondAndKeepsTheKind) {
    DateTime t(2026, 1, 31, 10, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ((t.AddSeconds(315) - t).Ticks(), 315 * TimeSpan::TicksPerSecond);
    EXPECT_EQ((t.AddSeconds(0.0004) - t).Ticks(), 0);
    EXPECT_EQ((t.AddSeconds(0.0005) - t).Ticks(), TimeSpan::TicksPerMillisecond);
    EXPECT_EQ((t.AddSeconds(-0.0005) - t).Ticks(), -TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(t.AddSeconds(1).Kind(), DateTimeKind::Utc);
    // The right-hand side is Unspecified and the left is Utc, yet they compare equal because only
    // the ticks count. This is why Kind() is asserted separately.
    EXPECT_EQ(t.AddMonths(1), DateTime(2026, 2, 28, 10, 0, 0));  // clipped to the month's end
    // Going back 13 months crosses two year boundaries, from January 2026 to December 2024. The
    // day stays 31 because December has it.
    EXPECT_EQ(t.AddMonths(-13), DateTime(2024, 12, 31, 10, 0, 0));
    EXPECT_EQ(t.Date(), DateTime(2026, 1, 31));
    EXPECT_EQ(t.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(t.TimeOfDay(), TimeSpan(10, 0, 0));
}

// An Unspecified value is stored as its bare ticks and a Utc value as its ticks with bit 62 set.
// The rows cover both ends of the range, where a tick count spilling into the flag bits would
// show.
TEST(DateTime, BinaryFormOfUtcAndUnspecifiedRoundTrips) {
    struct Case {
        DateTime value;
        int64_t binary;
    };
    const DateTime utc(2026, 12, 27, 3, 4, 5, 678, DateTimeKind::Utc);
    const Case cases[] = {
        {DateTime::MinValue(), 0},
        {DateTime(0, DateTimeKind::Utc), UtcBit},
        {utc, utc.Ticks() | UtcBit},
        {DateTime(DateTime::MaxTicks, DateTimeKind::Utc), DateTime::MaxTicks | UtcBit},
        {DateTime(12345), 12345},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToBinary(), c.binary);
        DateTime back = DateTime::FromBinary(c.binary);
        EXPECT_EQ(back.Ticks(), c.value.Ticks());
        EXPECT_EQ(back.Kind(), c.value.Kind());
    }
    // The tick part is range-checked with and without the Utc flag. Stored data that fails raises
    // invalid_argument, unlike the constructor's out_of_range.
    EXPECT_THROW(DateTime::FromBinary(DateTime::MaxTicks + 1), std::invalid_argument);
    EXPECT_THROW(DateTime::FromBinary((DateTime::MaxTicks + 1) | UtcBit), std::invalid_argument);
}

// Unlike the other kinds, a Local value is stored as its UTC ticks with the sign bit set, so
// reading it back depends on the zone then in force. Tokyo is nine hours ahead, so 12:00 local is
// stored as 03:00.
TEST(DateTime, LocalBinaryFormHoldsTheUtcInstant) {
    TimeZoneScope tokyo("Asia/Tokyo");
    const DateTime local(2026, 12, 27, 12, 0, 0, 0, DateTimeKind::Local);
    const int64_t binary = local.ToBinary();
    EXPECT_NE(binary & LocalBit, 0);
    EXPECT_EQ(binary & ~LocalBit, DateTime(2026, 12, 27, 3, 0, 0).Ticks());
    const DateTime back = DateTime::FromBinary(binary);
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    EXPECT_EQ(back, local);

    // Early on 0001-01-01 local time the UTC instant lies before year 1 and wraps in the form.
    const DateTime yearOne(1, 1, 1, 5, 0, 0, 0, DateTimeKind::Local);
    // 05:00 less an offset of more than nine hours gives a negative tick count, which cannot sit
    // beside the flag bits as it is. The reader has to recognise the wrapped number and undo it,
    // or this value would be refused or come back as a far later date.
    const DateTime yearOneBack = DateTime::FromBinary(yearOne.ToBinary());
    EXPECT_EQ(yearOneBack, yearOne);
    EXPECT_EQ(yearOneBack.Kind(), DateTimeKind::Local);
}

// Adding nine hours to 20:30 gives 05:30 on the next day, so the date has to carry along with the
// time. Converting back must restore both the ticks and the Utc kind.
TEST(DateTime, ConvertsThroughTheSystemZone) {
    TimeZoneScope tokyo("Asia/Tokyo");
    const DateTime utc(2026, 6, 1, 20, 30, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local, DateTime(2026, 6, 2, 5, 30, 0));
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::LocalOffsetAtUtc(utc.Ticks()), TimeSpan(9, 0, 0));
    // Unspecified reads as UTC going to local and as local going to UTC.
    EXPECT_EQ(DateTime(2026, 6, 1).ToLocalTime(), DateTime(2026, 6, 1, 9, 0, 0));
    // The same Unspecified midnight moves nine hours back here, to 15:00 on the previous day, so
    // converting it one way and then the other is not guaranteed to mean the same as leaving it
    // alone.
    EXPECT_EQ(DateTime(2026, 6, 1).ToUniversalTime(), DateTime(2026, 5, 31, 15, 0, 0));
    // Year 1 works and conversions clamp at the ends of the range.
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime().Ticks(), 0);
    // Nine hours past the last tick would leave the range. The conversion stops at MaxTicks
    // instead of throwing as AddTicks does.
    EXPECT_EQ(DateTime(DateTime::MaxTicks, DateTimeKind::Utc).ToLocalTime().Ticks(), DateTime::MaxTicks);
}

// The offset has to be looked up for each date: one hour in July, none in January. A single offset
// cached for the zone would fail one of the two rows.
TEST(DateTime, SummerTimeOffsetsComeFromTheInstant) {
    TimeZoneScope london("Europe/London");
    struct Case { DateTime local; DateTime utc; const char* xml; };
    const Case cases[] = {
        {DateTime(2026, 7, 1, 12, 0, 0, 0, DateTimeKind::Local), DateTime(2026, 7, 1, 11, 0, 0),
         "2026-07-01T12:00:00+01:00"},
        {DateTime(2026, 1, 1, 12, 0, 0, 0, DateTimeKind::Local), DateTime(2026, 1, 1, 12, 0, 0),
         "2026-01-01T12:00:00+00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.local.ToUniversalTime(), c.utc) << c.xml;
        EXPECT_EQ(DateTime::FromBinary(c.local.ToBinary()), c.local) << c.xml;
        // Local winter time is written with +00:00 and not Z, although the two name the same
        // instant. Z would read back as Utc and lose the Local kind.
        EXPECT_EQ(c.local.ToXmlString(), c.xml);
        EXPECT_EQ(DateTime::FromXmlString(c.xml), c.local);
    }
}

// The suffix carries the kind: Z for Utc, an offset for Local, nothing for Unspecified. Trailing
// zeros of the fraction are dropped, so 500 ms becomes .5, and a zero fraction leaves out the
// point as well.
TEST(DateTime, XmlTextForEachKind) {
    TimeZoneScope tokyo("Asia/Tokyo");
    struct Case {
        DateTime value;
        const char* text;
    };
    const Case cases[] = {
        {DateTime(2026, 12, 27, 3, 4, 5, 0, DateTimeKind::Utc).AddTicks(1234567),
         "2026-12-27T03:04:05.1234567Z"},
        {DateTime(2026, 12, 27, 3, 4, 5, 500, DateTimeKind::Utc), "2026-12-27T03:04:05.5Z"},
        {DateTime(2026, 12, 27, 3, 4, 5, 0, DateTimeKind::Local), "2026-12-27T03:04:05+09:00"},
        {DateTime(2026, 12, 27, 3, 4, 5, 120), "2026-12-27T03:04:05.12"},
        {DateTime(1, 1, 1, 0, 0, 1, 0, DateTimeKind::Utc), "0001-01-01T00:00:01Z"},
        // Before standard time the zone ran on local mean time, +09:18:59, kept as whole minutes.
        {DateTime(1, 1, 1, 5, 0, 0, 0, DateTimeKind::Local), "0001-01-01T05:00:00+09:19"},
        {DateTime(DateTime::MaxTicks, DateTimeKind::Utc), "9999-12-31T23:59:59.9999999Z"},
        // The smallest value is written without an offset whatever its kind.
        {DateTime(0, DateTimeKind::Local), "0001-01-01T00:00:00"},
        {DateTime::MinValue(), "0001-01-01T00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToXmlString(), c.text);
        const auto back = DateTime::FromXmlString(c.text);
        // Reading returns an optional, so the test stops here on failure before the result is
        // dereferenced.
        ASSERT_TRUE(back) << c.text;
        // Ticks must match exactly even for the year 1 Local row, whose written offset of +09:19
        // is one second more than the zone's real +09:18:59.
        EXPECT_EQ(back->Ticks(), c.value.Ticks()) << c.text;
        // A zero value is written without a suffix, so the Local one cannot get its kind back from
        // the text.
        if (c.value.Ticks() != 0) {
            EXPECT_EQ(back->Kind(), c.value.Kind()) << c.text;
        }
    }
}

TEST(DateTime, XmlTextWithAnotherOffsetReadsAsTheSameInstantInLocalTime) {
    TimeZoneScope tokyo("Asia/Tokyo");
    // 03:00:00.25 at -01:30 is 04:30:00.25 in UTC, and nine more hours make 13:30:00.25 in Tokyo.
    // The offset in the text fixes the instant but is not kept.
    const auto read = DateTime::FromXmlString("2026-12-27T03:00:00.25-01:30");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Kind(), DateTimeKind::Local);
    EXPECT_EQ(*read, DateTime(2026, 12, 27, 13, 30, 0, 250));
    // Fraction digits beyond the seventh are dropped.
    EXPECT_EQ(DateTime::FromXmlString("2026-01-01T00:00:00.123456789Z")->Ticks() % TimeSpan::TicksPerSecond,
              1234567);
}

// Malformed text gives an empty result, not an exception.
TEST(DateTime, XmlTextRejectsMalformedInput) {
    // In UTC the last text names an instant before year 1.
    TimeZoneScope utc("UTC");
    // The texts include missing parts, impossible fields such as 30 February and hour 24, a point
    // without digits, trailing characters, a one-digit offset hour, an offset that is too large, a
    // two-digit year and a space in place of the T. The last one is well formed, but an hour
    // before year 1 is out of range.
    for (const char* text : {"", "2026-12-27", "2026-12-27T03:04", "2026-13-01T00:00:00",
                             "2026-02-30T00:00:00", "2026-12-27T24:00:00", "2026-12-27T03:04:05.",
                             "2026-12-27T03:04:05Zx", "2026-12-27T03:04:05+9:00", "2026-12-27T03:04:05+15:00",
                             "26-12-27T03:04:05", "2026-12-27 03:04:05", "0001-01-01T00:00:00+01:00"})
        EXPECT_FALSE(DateTime::FromXmlString(text)) << text;
}

// An empty format means G. The u form converts a Local value to UTC first, so 15:04:05 in Tokyo
// prints as 06:04:05Z, whereas s prints the local clock unchanged. With 60 ms, fff keeps the zero
// and gives .060, while FFF trims it to .06.
TEST(DateTime, TextFormsInTheFixedCulture) {
    TimeZoneScope tokyo("Asia/Tokyo");
    const DateTime t(2026, 3, 7, 15, 4, 5, 60, DateTimeKind::Local);
    struct Case {
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {"", "3/7/2026 3:04:05 PM"},
        {"G", "3/7/2026 3:04:05 PM"},
        {"d", "3/7/2026"},
        {"D", "Saturday, March 7, 2026"},
        {"t", "3:04 PM"},
        {"o", "2026-03-07T15:04:05.0600000+09:00"},
        {"s", "2026-03-07T15:04:05"},
        {"u", "2026-03-07 06:04:05Z"},
        {"yyyy/MM/dd HH:mm:ss.fff", "2026/03/07 15:04:05.060"},
        {"yy-M-d h tt ddd MMM", "26-3-7 3 PM Sat Mar"},
        {"HH:mm:ss.FFF", "15:04:05.06"},
        {"'at' HH\\h zzz", "at 15h +09:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(t.ToString(c.format), c.text) << c.format;
    // When FFF has nothing to print, the point before it goes too, giving "00 s" and not "00. s".
    EXPECT_EQ(DateTime(2026, 3, 7, 0, 5, 0).ToString("ss.FFF' s'"), "00 s");
    // The four errors are an unknown single letter, an unclosed quote, a backslash with nothing
    // after it, and eight fraction digits where a tick resolves only seven.
    for (const char* bad : {"Q", "'open", "HH\\", "ffffffff"})
        EXPECT_THROW(t.ToString(bad), engine::FormatError) << bad;
}

TEST(DateTime, ParseReadsRoundTripAndGeneralTexts) {
    TimeZoneScope tokyo("Asia/Tokyo");
    // The milliseconds are zero on purpose: the general text stops at whole seconds, so a fraction
    // would not survive that round trip.
    const DateTime t(2026, 3, 7, 15, 4, 5, 0, DateTimeKind::Local);
    EXPECT_EQ(DateTime::Parse(t.ToString("o")), t);
    EXPECT_EQ(DateTime::Parse(t.ToString()), t);
    // 12 AM is hour 0, not hour 12.
    EXPECT_EQ(DateTime::Parse("12/31/2026 12:00:00 AM"), DateTime(2026, 12, 31));
    EXPECT_EQ(DateTime::Parse("1/2/2026"), DateTime(2026, 1, 2));
    // Parse reports failure through an empty result. Month comes first, so 13/1/2026 fails and is
    // not retried as day first, and a two-digit year is not expanded.
    for (const char* bad : {"", "13/1/2026", "1/2/26", "1/2/2026 13:00:00 PM", "1/2/2026 1:00 XM", "soon"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}
