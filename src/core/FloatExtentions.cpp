// Easing formulas, the float cut to decimals and the time texts of FloatExtentions.
#include "core/FloatExtentions.h"

#include <cmath>

#include "engine/base/CompositeFormat.h"
#include "engine/base/TimeSpan.h"

namespace popshop {

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;

// Seconds as a time span: rounded to the nearest millisecond (halves away from zero); not a
// number is an argument error and a span too long an overflow error.
struct TimeParts {
    int64_t days, hours, minutes, seconds, milliseconds;
};

// Splits through one rounded span, so the parts agree with each other: 59.9996 s becomes 1 minute
// 0 seconds, not 59 seconds and 1000 milliseconds.
TimeParts Split(float f) {
    const engine::TimeSpan span = engine::TimeSpan::FromSeconds(f);
    return {span.Days(), span.Hours(), span.Minutes(), span.Seconds(), span.Milliseconds()};
}

// An integer with at least two digits, the sign in front of the zeros.
std::string D2(int64_t n) { return engine::Format("{0:D2}", n); }

// The unit text and its countdown variant share every step but the rounding up.
std::string UnitText(float f, const std::string& secondsStr, const std::string& minutesStr,
                     const std::string& hoursStr, const std::string& daysStr, bool isFull, bool countdown) {
    // Works from days down to seconds. A unit with an empty name is folded into the next smaller
    // one, and a zero unit is left out unless isFull is set and a larger one has been written. One
    // day and five minutes gives "1日00時間05分00秒" when full and "1日05分" otherwise.
    const TimeParts parts = Split(f);
    int64_t d = parts.days, h = parts.hours, m = parts.minutes, s = parts.seconds;
    // A countdown that is not full shows just its largest unit, raised by one to cover the part
    // already begun: 1 day 5 hours gives "2日".
    const bool firstUnitAlone = countdown && !isFull;
    std::string text;
    // The first unit shown has no leading zero, later ones have two digits.
    auto add = [&text](int64_t n, const std::string& unit) {
        text = text.empty() ? std::to_string(n) + unit : text + D2(n) + unit;
    };
    if (daysStr.empty()) {
        // Without a day unit the days must move into the hours, or they would be lost: 1 day 2
        // hours becomes 26 hours.
        h += 24 * d;
    } else if (d > 0) {
        if (firstUnitAlone) return std::to_string(d + 1) + daysStr;
        add(d, daysStr);
    }
    if (hoursStr.empty()) {
        m += 60 * h;
    } else if (h > 0 || (isFull && !text.empty())) {
        if (firstUnitAlone) return std::to_string(h + 1) + hoursStr;
        add(h, hoursStr);
    }
    if (minutesStr.empty()) {
        s += 60 * m;
    } else if (m > 0 || (isFull && !text.empty())) {
        if (firstUnitAlone) return std::to_string(m + 1) + minutesStr;
        add(m, minutesStr);
    }
    // Without a seconds unit the seconds are dropped, so a time under a minute gives empty text
    // when minutes have a unit.
    if (secondsStr.empty()) return text;
    if (countdown) {
        if (firstUnitAlone) return std::to_string(s + 1) + secondsStr;
        add(s + 1, secondsStr);
    } else if (s > 0 || text.empty() || isFull) {
        add(s, secondsStr);
    }
    return text;
}

}  // namespace

// The easing curves map 0 to 0 and 1 to 1. Input is not clamped, so callers pass a progress
// between 0 and 1.
float FloatExtentions::EaseInQuadratic(float t) { return t * t; }
float FloatExtentions::EaseOutQuadratic(float t) { return -(t - 2) * t; }
// The in-out curves run the ease-in at double speed and half height up to t = 0.5, then its mirror
// image. Both branches give 0.5 at the middle, so there is no jump; t = 0.75 gives 0.875 here.
float FloatExtentions::EaseInOutQuadratic(float t) {
    const float u = 2 * t;
    if (u < 1) return u * u / 2;
    return -((u - 1) * (u - 3) - 1) / 2;
}

float FloatExtentions::EaseInCubic(float t) { return t * t * t; }
// The ease-out curves shift t by one so that v runs from -1 to 0. An odd power keeps the sign, so
// adding 1 is enough: t = 0.5 gives -0.125 + 1 = 0.875.
float FloatExtentions::EaseOutCubic(float t) {
    const float v = t - 1;
    return v * v * v + 1;
}
float FloatExtentions::EaseInOutCubic(float t) {
    const float u = 2 * t;
    if (u < 1) return u * u * u / 2;
    const float v = u - 2;
    return (v * v * v + 2) / 2;
}

float FloatExtentions::EaseInQuartic(float t) { return t * t * t * t; }
// An even power loses the sign of v, so the result is negated to get 1 - v^4; t = 0.5 gives
// 0.9375.
float FloatExtentions::EaseOutQuartic(float t) {
    const float v = t - 1;
    return -(v * v * v * v - 1);
}
float FloatExtentions::EaseInOutQuartic(float t) {
    const float u = 2 * t;
    if (u < 1) return u * u * u * u / 2;
    const float v = u - 2;
    return -(v * v * v * v - 2) / 2;
}

float FloatExtentions::EaseInQuintic(float t) { return t * t * t * t * t; }
float FloatExtentions::EaseOutQuintic(float t) {
    const float v = t - 1;
    return v * v * v * v * v + 1;
}
float FloatExtentions::EaseInOutQuintic(float t) {
    const float u = 2 * t;
    if (u < 1) return u * u * u * u * u / 2;
    const float v = u - 2;
    return (v * v * v * v * v + 2) / 2;
}

float FloatExtentions::EaseInSinusoidal(float t) { return 1 - std::cos(t * kHalfPi); }
float FloatExtentions::EaseOutSinusoidal(float t) { return std::sin(t * kHalfPi); }
float FloatExtentions::EaseInOutSinusoidal(float t) { return -(std::cos(kPi * t) - 1) / 2; }

// Beyond t = 1 the root's argument turns negative and the result is NaN, so an overshooting t must
// be clamped first.
float FloatExtentions::EaseInCircular(float t) { return -(std::sqrt(1 - t * t) - 1); }
float FloatExtentions::EaseOutCircular(float t) {
    const float v = t - 1;
    return std::sqrt(1 - v * v);
}
float FloatExtentions::EaseInOutCircular(float t) {
    const float u = 2 * t;
    if (u < 1) return -(std::sqrt(1 - u * u) - 1) / 2;
    const float v = u - 2;
    return (std::sqrt(1 - v * v) + 1) / 2;
}

// Cuts towards negative infinity and not towards zero: with two places 1.239 gives 1.23, but
// -1.231 gives -1.24.
float FloatExtentions::Floor(float f, unsigned int i) {
    if (i == 0) return std::floor(f);
    // Converted to a signed type before it is negated below; negating the unsigned count itself
    // would wrap to a huge value.
    const auto places = static_cast<double>(static_cast<float>(i));
    const auto up = static_cast<float>(std::pow(10.0, places));
    const auto down = static_cast<float>(std::pow(10.0, -places));
    const float scaled = f * up;  // the product stays a float: 0.29 cut to 2 places is 0.29
    return std::floor(scaled) * down;
}

// Minutes, seconds and milliseconds are written even when zero, the hours only when above zero:
// 65.25 gives 01'05"250 and 3665.25 gives 01:01'05"250.
std::string FloatExtentions::ToTimeString(float f) {
    const TimeParts p = Split(f);
    std::string text = engine::Format("{0:D2}'{1:D2}\"{2:D3}", p.minutes, p.seconds, p.milliseconds);
    if (p.hours > 0) text = engine::Format("{0:D2}:{1}", p.hours, text);
    return text;
}

// Grows to the left as needed: 5 gives "05", 65 gives "01:05". Zero minutes are still written once
// there are hours, so 3605 gives "01:00:05" and cannot be mistaken for minutes and seconds.
std::string FloatExtentions::ToTimerString(float f) {
    const TimeParts p = Split(f);
    std::string text = D2(p.seconds);
    if (p.minutes > 0 || p.hours > 0) text = engine::Format("{0:D2}:{1}", p.minutes, text);
    if (p.hours > 0) text = engine::Format("{0:D2}:{1}", p.hours, text);
    return text;
}

std::string FloatExtentions::ToTimeString(float f, const std::string& secondsStr, const std::string& minutesStr,
                                          const std::string& hoursStr, const std::string& daysStr, bool isFull) {
    return UnitText(f, secondsStr, minutesStr, hoursStr, daysStr, isFull, false);
}

std::string FloatExtentions::ToTimerString(float f, const std::string& secondsStr, const std::string& minutesStr,
                                           const std::string& hoursStr, const std::string& daysStr, bool isFull) {
    return UnitText(f, secondsStr, minutesStr, hoursStr, daysStr, isFull, true);
}

std::string FloatExtentions::ToTimeStringJ(float f, bool isFull) {
    return ToTimeString(f, "秒", "分", "時間", "日", isFull);
}

std::string FloatExtentions::ToTimerStringJ(float f) { return ToTimeStringJ(f + 1, true); }

}  // namespace popshop
