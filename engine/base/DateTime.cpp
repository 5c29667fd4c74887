// DateTime calendar arithmetic, zone conversion and the 64-bit binary form.
#include "engine/base/DateTime.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

// Keeps a date as one count of 100-nanosecond ticks since 0001-01-01 together with a kind, and
// derives everything else from these. DateToTicks turns calendar fields into ticks and DateParts
// turns them back; the field getters and AddMonths build on that pair. The fractional adders go
// through AddRounded to AddTicks, which throws when the result leaves the range. Zone conversions
// and the binary form of local times rest on LocalOffsetAtUtc, which asks the system's time zone;
// the conversions clamp to the range instead of throwing.
constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
// Days before each month, with the year's total last, so that entry m minus entry m - 1 is the
// length of month m: March has 91 - 60 = 31 days.
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// A 400-year cycle has 97 leap days: 400 * 365 + 97 = 146097.
constexpr int DaysPer400Years = 146097;
constexpr int DaysPer100Years = 36524;
constexpr int DaysPer4Years = 1461;

// The binary form keeps the kind in the top two bits and the ticks in the 62 below; neither bit
// set means Unspecified.
constexpr uint64_t KindUtcBit = 0x4000000000000000ULL;
constexpr uint64_t KindLocalBit = 0x8000000000000000ULL;
constexpr uint64_t TicksMask = 0x3FFFFFFFFFFFFFFFULL;
constexpr int64_t TicksCeiling = 0x4000000000000000LL;

bool InRange(int64_t ticks) { return ticks >= DateTime::MinTicks && ticks <= DateTime::MaxTicks; }

int64_t Clamp(int64_t ticks) { return std::clamp(ticks, DateTime::MinTicks, DateTime::MaxTicks); }

int64_t DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        throw std::out_of_range("DateTime: year or month out of range");
    const int* days = DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1]) throw std::out_of_range("DateTime: day out of range");
    const int64_t y = year - 1;
    // Whole years before this one, their leap days, then the days within the year. For 2000-03-01,
    // y is 1999: 729635 + 499 - 19 + 4 + 60 + 0 = 730179.
    const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

int64_t TimeToTicks(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::out_of_range("DateTime: time of day out of range");
    return (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

// Rounds down where C++ division rounds toward zero: -15 by 10 gives -2. Instants before 1970 need
// this to fall in the right second.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (!InRange(ticks)) throw std::out_of_range("DateTime: ticks out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    if (millisecond < 0 || millisecond > 999) throw std::out_of_range("DateTime: millisecond out of range");
    ticks_ = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) +
             millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw std::out_of_range("DateTime: year out of range");
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("DateTime: month out of range");
    const int* days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return days[month] - days[month - 1];
}

DateTime DateTime::SystemUtcNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return DateTime(
        UnixEpochTicks + static_cast<int64_t>(now.tv_sec) * TimeSpan::TicksPerSecond + now.tv_nsec / 100,
        DateTimeKind::Utc);
}

// Days since 0001-01-01 split into 400-, 100-, 4- and 1-year cycles.
void DateTime::DateParts(int& year, int& month, int& day) const {
    int n = static_cast<int>(ticks_ / TimeSpan::TicksPerDay);
    const int y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int y100 = n / DaysPer100Years;
    // The last day of a 400-year cycle, such as 2000-12-31, divides to 4 because the fourth
    // century is a day longer. It still belongs to century 3, counted from 0.
    if (y100 == 4) y100 = 3;
    n -= y100 * DaysPer100Years;
    const int y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int y1 = n / 365;
    // The same correction for the last day of a leap year, day 1460 of its four-year cycle.
    if (y1 == 4) y1 = 3;
    year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    n -= y1 * 365;
    // The fourth year of a cycle is a leap year, except the one that closes a century, unless that
    // is the fourth century: 1900 is not, 2000 is.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int* days = leap ? DaysToMonth366 : DaysToMonth365;
    // Dividing by 32 never guesses too late a month, as no month is longer than 31 days; the loop
    // then steps forward. Day 60 of a leap year starts at month 2 and moves to March 1.
    int m = (n >> 5) + 1;
    while (n >= days[m]) ++m;
    month = m;
    day = n - days[m - 1] + 1;
}

int DateTime::Year() const {
    int y, m, d;
    DateParts(y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    DateParts(y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    DateParts(y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    int y, m, d;
    DateParts(y, m, d);
    return (IsLeapYear(y) ? DaysToMonth366 : DaysToMonth365)[m - 1] + d;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

DateTime DateTime::AddTicks(int64_t ticks) const {
    int64_t sum;
    // The overflow test comes first because a wrapped sum could look like a valid date.
    if (__builtin_add_overflow(ticks_, ticks, &sum) || !InRange(sum))
        throw std::out_of_range("DateTime: result out of range");
    return DateTime(sum, kind_);
}

DateTime DateTime::AddRounded(double value, double millisecondsPerUnit) const {
    // NaN would pass both limit comparisons below and reach the integer cast.
    if (std::isnan(value)) throw std::out_of_range("DateTime: added value is not a number");
    // With the truncating cast below, this rounds to whole milliseconds, halves away from zero:
    // 1.5 ms adds 2, -1.5 ms adds -2, and 0.0004 seconds adds nothing.
    const double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    constexpr double limit = static_cast<double>(MaxTicks / TimeSpan::TicksPerMillisecond);
    if (millis <= -limit || millis >= limit) throw std::out_of_range("DateTime: result out of range");
    return AddTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddRounded(value, 1); }
DateTime DateTime::AddSeconds(double value) const { return AddRounded(value, 1000); }
DateTime DateTime::AddMinutes(double value) const { return AddRounded(value, 60'000); }
DateTime DateTime::AddHours(double value) const { return AddRounded(value, 3'600'000); }
DateTime DateTime::AddDays(double value) const { return AddRounded(value, 86'400'000); }

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) throw std::out_of_range("DateTime: months out of range");
    int y, m, d;
    DateParts(y, m, d);
    // Months count from 0 here, so division gives the year step: November plus 3 is i = 13, which
    // is February of the next year.
    const int i = m - 1 + months;
    if (i >= 0) {
        m = i % 12 + 1;
        y += i / 12;
    } else {
        // Division rounds toward zero, so negative values need their own formula. February 2020
        // minus 14 months is i = -13: month 12 + 0, year 2020 - 2, so December 2018.
        m = 12 + (i + 1) % 12;
        y += (i - 11) / 12;
    }
    if (y < 1 || y > 9999) throw std::out_of_range("DateTime: result out of range");
    // A day the target month lacks becomes its last day: January 31 plus one month is February 28
    // or 29.
    d = std::min(d, DaysInMonth(y, m));
    return DateTime(DateToTicks(y, m, d) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
    // Keeps `years * 12` from overflowing and within the limit of AddMonths.
    if (years < -10000 || years > 10000) throw std::out_of_range("DateTime: years out of range");
    return AddMonths(years * 12);
}

TimeSpan DateTime::LocalOffsetAtUtc(int64_t utcTicks) {
    // LocalOffsetAtLocal can pass ticks shifted just outside the calendar, so they are clamped
    // before the lookup.
    const int64_t seconds = FloorDiv(Clamp(utcTicks) - UnixEpochTicks, TimeSpan::TicksPerSecond);
    const auto when = static_cast<time_t>(seconds);
    tm local{};
    // A time the system cannot convert counts as having no offset.
    if (!localtime_r(&when, &local)) return TimeSpan();
    // Zones before standard time had offsets with seconds (local mean time); like the xs:dateTime
    // text, we keep whole minutes so that every written offset reads back to the same instant.
    const long offset = local.tm_gmtoff;
    // Rounds to the nearest minute, alike on both sides of zero: 1172 seconds become 20 minutes,
    // and -1172 become -20.
    const long minutes = (offset >= 0 ? offset + 30 : offset - 30) / 60;
    return TimeSpan(static_cast<int64_t>(minutes) * TimeSpan::TicksPerMinute);
}

TimeSpan DateTime::LocalOffsetAtLocal(int64_t localTicks) {
    // The offset depends on the UTC instant, which is not known yet. The local ticks are first
    // read as UTC to get an estimate, and the offset is then looked up at the corrected instant,
    // which matters near a clock change.
    return LocalOffsetAtUtc(localTicks - LocalOffsetAtUtc(localTicks).Ticks());
}

DateTime DateTime::ToUniversalTime() const {
    // Only Utc returns unchanged, so Unspecified is read as local time here, whereas ToLocalTime
    // reads it as UTC.
    if (kind_ == DateTimeKind::Utc) return *this;
    // A date at the edge of the calendar stays at the edge when the offset would carry it past.
    return DateTime(Clamp(ticks_ - LocalOffsetAtLocal(ticks_).Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(Clamp(ticks_ + LocalOffsetAtUtc(ticks_).Ticks()), DateTimeKind::Local);
}

int64_t DateTime::ToBinary() const {
    switch (kind_) {
        case DateTimeKind::Utc: return static_cast<int64_t>(static_cast<uint64_t>(ticks_) | KindUtcBit);
        case DateTimeKind::Local: {
            // Local times are stored as their UTC instant, so a reader in another zone gets the
            // same moment in its own local time.
            int64_t utc = ticks_ - LocalOffsetAtLocal(ticks_).Ticks();
            // An instant before year 1 in UTC wraps below the ceiling, as the stored form does.
            if (utc < 0) utc += TicksCeiling;
            return static_cast<int64_t>(static_cast<uint64_t>(utc) | KindLocalBit);
        }
        case DateTimeKind::Unspecified: break;
    }
    return ticks_;
}

DateTime DateTime::FromBinary(int64_t data) {
    const auto bits = static_cast<uint64_t>(data);
    int64_t ticks = static_cast<int64_t>(bits & TicksMask);
    if (bits & KindLocalBit) {
        // Undoes the wrap of ToBinary: values within a day of the ceiling lie far beyond year
        // 9999, so they can only stand for instants before year 1.
        if (ticks > TicksCeiling - TimeSpan::TicksPerDay) ticks -= TicksCeiling;
        ticks += LocalOffsetAtUtc(ticks).Ticks();
        // A reader's zone further west than the writer's can leave the time before year 1; adding
        // a day keeps the time of day and moves it into the first day.
        if (ticks < 0) ticks += TimeSpan::TicksPerDay;
        if (!InRange(ticks)) throw std::invalid_argument("DateTime: binary form out of range");
        return DateTime(ticks, DateTimeKind::Local);
    }
    if (!InRange(ticks)) throw std::invalid_argument("DateTime: binary form out of range");
    // The local bit was tested first, so data with both bits set has already been read as local.
    return DateTime(ticks, (bits & KindUtcBit) ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

}  // namespace engine
