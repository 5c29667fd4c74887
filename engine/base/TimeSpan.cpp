// TimeSpan arithmetic and text forms.
#include "engine/base/TimeSpan.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/FormatError.h"
#include "engine/base/PatternText.h"

namespace engine {
namespace {

using pattern::AppendPadded;
using pattern::RunLength;

// Signed overflow is undefined behaviour in C++, so the builtin adds and reports overflow, and the
// sum is used only when it fits.
int64_t CheckedAdd(int64_t a, int64_t b) {
    int64_t sum;
    if (__builtin_add_overflow(a, b, &sum)) throw std::overflow_error("TimeSpan: value too long");
    return sum;
}

// The .NET rule: scale to milliseconds, round halves away from zero, then to ticks.
TimeSpan Interval(double value, double millisecondsPerUnit) {
    // This must come before the range check: every comparison with NaN is false, so NaN would pass
    // that check and reach the cast to an integer, which is undefined for it.
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan: value is not a number");
    const double millis = value * millisecondsPerUnit;
    // The cast below cuts toward zero, so adding a half with the value's own sign gives the
    // rounding: 1.5 ms becomes 2.0 and then 2 ms (20,000 ticks), -1.5 ms becomes -2.0 and then -2
    // ms.
    const double rounded = millis + (value >= 0 ? 0.5 : -0.5);
    // The largest whole number of milliseconds whose ticks fit, 922,337,203,685,477. It is below
    // 2^53, so the double holds it exactly and the multiplication after the check cannot overflow.
    constexpr double limit = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    if (rounded > limit || rounded < -limit) throw std::overflow_error("TimeSpan: value too long");
    return TimeSpan(static_cast<int64_t>(rounded) * TimeSpan::TicksPerMillisecond);
}

// Magnitudes of the parts of a span, safe for MinValue.
struct Parts {
    bool negative;
    // Unsigned because it is divided from an unsigned magnitude; the sign lives only in
    // `negative`.
    uint64_t days;
    int hours, minutes, seconds;
    int fraction;  // ticks within the second, 0..9999999
};

// Takes the days off first and reads the smaller parts from what is left. For 900,615,000,000
// ticks that is 1 day and a rest of 36,615,000,000: 1 hour, 61 % 60 = 1 minute, 3661 % 60 = 1
// second and a fraction of 5,000,000.
Parts Split(int64_t ticks) {
    const bool negative = ticks < 0;
    // Negating in unsigned arithmetic gives 2^63 for MinValue, which a signed negation could not
    // represent.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const auto perDay = static_cast<uint64_t>(TimeSpan::TicksPerDay);
    const uint64_t rest = magnitude % perDay;
    return {negative,
            magnitude / perDay,
            static_cast<int>(rest / TimeSpan::TicksPerHour),
            static_cast<int>(rest / TimeSpan::TicksPerMinute % 60),
            static_cast<int>(rest / TimeSpan::TicksPerSecond % 60),
            static_cast<int>(rest % TimeSpan::TicksPerSecond)};
}

// The first `count` digits of the seven-digit fraction, cut and not rounded. The padding keeps
// leading zeros: 500,000 ticks is "0500000", so two digits give "05".
std::string FractionDigits(int fraction, int count) {
    std::string digits;
    AppendPadded(digits, fraction, 7);
    return digits.substr(0, count);
}

// Zeros are dropped after the cut, so the result can be empty even for a nonzero fraction: 500,000
// ticks with a count of 1 gives "0", then "".
std::string TrimmedFraction(int fraction, int count) {
    std::string digits = FractionDigits(fraction, count);
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    return digits;
}

// The fraction is either absent or all seven digits, and days appear only when nonzero: 1 day
// 1:01:01.5 is "1.01:01:01.5000000".
std::string Constant(const Parts& p) {
    std::string out = p.negative ? "-" : "";
    if (p.days) out += std::to_string(p.days) + ".";
    AppendPadded(out, p.hours, 2);
    out += ':';
    AppendPadded(out, p.minutes, 2);
    out += ':';
    AppendPadded(out, p.seconds, 2);
    if (p.fraction) out += "." + FractionDigits(p.fraction, 7);
    return out;
}

// The same 1 day 1:01:01.5 is "1:1:01:01.5" in the short form and "1:01:01:01.5000000" in the long
// one, which writes zero days and a zero fraction too.
std::string General(const Parts& p, bool longForm) {
    std::string out = p.negative ? "-" : "";
    if (longForm || p.days) out += std::to_string(p.days) + ":";
    if (longForm)
        AppendPadded(out, p.hours, 2);
    else
        out += std::to_string(p.hours);
    out += ':';
    AppendPadded(out, p.minutes, 2);
    out += ':';
    AppendPadded(out, p.seconds, 2);
    if (longForm)
        out += "." + FractionDigits(p.fraction, 7);
    else if (p.fraction)
        out += "." + TrimmedFraction(p.fraction, 7);
    return out;
}

// Being noreturn, it lets the checks in Custom stand as plain guards with no return after them.
[[noreturn]] void BadFormat(std::string_view format) {
    throw FormatError("TimeSpan: bad format \"" + std::string(format) + "\"");
}

// Custom patterns: every letter that is not a field must be quoted or escaped; no sign is written.
std::string Custom(const Parts& p, std::string_view format) {
    std::string out;
    // The loop header does not advance `i`; each branch must move it, either by the run at the
    // bottom or by itself before `continue`.
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        const int run = RunLength(format, i);
        switch (c) {
            case 'd':
                // The run is a minimum width, so longer day counts are still written in full. The
                // largest span has 10,675,199 days, which is eight digits.
                if (run > 8) BadFormat(format);
                AppendPadded(out, static_cast<int64_t>(p.days), run);
                break;
            case 'h':
            case 'm':
            case 's': {
                if (run > 2) BadFormat(format);
                const int value = c == 'h' ? p.hours : c == 'm' ? p.minutes : p.seconds;
                AppendPadded(out, value, run);
                break;
            }
            // Here the run is the number of digits to write, and the fraction has no more than
            // seven.
            case 'f':
                if (run > 7) BadFormat(format);
                out += FractionDigits(p.fraction, run);
                break;
            // This may write nothing, but a quoted separator before it stays in the text.
            case 'F':
                if (run > 7) BadFormat(format);
                out += TrimmedFraction(p.fraction, run);
                break;
            case '\'':
            case '"':
            case '\\': {
                const size_t next = pattern::AppendLiteral(out, format, i);
                if (next == std::string_view::npos) BadFormat(format);
                // Jumps past the whole literal; adding `run` instead would count repeated quote
                // characters, not the quoted text.
                i = next;
                continue;
            }
            case '%':
                // Marks a one-letter custom pattern; a second one or a trailing one is an error.
                if (i + 1 >= format.size() || format[i + 1] == '%') BadFormat(format);
                // Skips only the percent sign, so the next turn reads the letter as an ordinary
                // field.
                i += 1;
                continue;
            // Separators end up here too: "hh:mm" is rejected, while "hh':'mm" works.
            default: BadFormat(format);
        }
        i += run;
    }
    return out;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

// Parts need not be in their usual ranges and may differ in sign: 25 hours and -30 minutes make
// 24:30:00.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Each product is widened before multiplying. The largest int of days alone is about 1.9e21
    // ticks, far past 64 bits, so the range check has to see the full total.
    const __int128 total = (static_cast<__int128>(days) * 86400 + static_cast<__int128>(hours) * 3600 +
                            static_cast<__int128>(minutes) * 60 + seconds) *
                               1000 +
                           milliseconds;
    const __int128 ticks = total * TicksPerMillisecond;
    if (ticks > INT64_MAX || ticks < INT64_MIN) throw std::out_of_range("TimeSpan: value too long");
    ticks_ = static_cast<int64_t>(ticks);
}

// Each factory passes the milliseconds in one of its units: FromHours(1.5) is 5,400,000 ms.
// Anything finer than a millisecond is rounded away.
TimeSpan TimeSpan::FromMilliseconds(double value) { return Interval(value, 1); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, 1000); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, 60'000); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, 3'600'000); }
TimeSpan TimeSpan::FromDays(double value) { return Interval(value, 86'400'000); }

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? Negate() : *this; }

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN) throw std::overflow_error("TimeSpan: MinValue has no negation");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const { return TimeSpan(CheckedAdd(ticks_, other.ticks_)); }

// Subtracts directly instead of adding the negation, because Negate refuses MinValue even where
// the difference fits: -1 tick minus MinValue is exactly MaxValue.
TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t difference;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &difference))
        throw std::overflow_error("TimeSpan: value too long");
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const { return Constant(Split(ticks_)); }

std::string TimeSpan::ToString(std::string_view format) const {
    const Parts parts = Split(ticks_);
    if (format.empty()) return Constant(parts);
    // A single character is tried as a standard format first; one not listed falls through to
    // Custom, where "s" is a field and "x" is an error.
    if (format.size() == 1) {
        switch (format[0]) {
            case 'c':
            case 't':
            case 'T': return Constant(parts);
            case 'g': return General(parts, false);
            case 'G': return General(parts, true);
            default: break;
        }
    }
    return Custom(parts, format);
}

}  // namespace engine
