// Easing formulas, the float cut to decimals and the time texts of FloatExtentions.
#include "core/FloatExtentions.h"

#include <cmath>
#include <stdexcept>

namespace popshop {

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;

// Seconds split the way a time span splits them, after rounding to the nearest millisecond.
struct TimeParts {
    int64_t days, hours, minutes, seconds, milliseconds;
};

TimeParts Split(float f) {
    const double value = f;
    if (std::isnan(value)) throw std::invalid_argument("a time span cannot be made of a value that is not a number");
    const double millis = value * 1000.0 + (value >= 0 ? 0.5 : -0.5);
    constexpr double kMaxMillis = 922337203685477.0;  // the largest span of 100-ns ticks, in ms
    if (millis > kMaxMillis || millis < -kMaxMillis) throw std::overflow_error("the time span is too long");
    const auto ms = static_cast<int64_t>(millis);
    return {ms / 86400000, ms / 3600000 % 24, ms / 60000 % 60, ms / 1000 % 60, ms % 1000};
}

// An integer with at least `width` digits, the sign in front of the zeros.
std::string Digits(int64_t n, int width) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return n < 0 ? "-" + digits : digits;
}

// The unit text and its countdown variant share every step but the rounding up.
std::string UnitText(float f, const std::string& secondsStr, const std::string& minutesStr,
                     const std::string& hoursStr, const std::string& daysStr, bool isFull, bool countdown) {
    const TimeParts parts = Split(f);
    int64_t d = parts.days, h = parts.hours, m = parts.minutes, s = parts.seconds;
    const bool firstUnitAlone = countdown && !isFull;
    std::string text;
    // The first unit shown has no leading zero, later ones have two digits.
    auto add = [&text](int64_t n, const std::string& unit) {
        text = text.empty() ? std::to_string(n) + unit : text + Digits(n, 2) + unit;
    };
    if (daysStr.empty()) {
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

float FloatExtentions::EaseInQuadratic(float t) { return t * t; }
float FloatExtentions::EaseOutQuadratic(float t) { return -(t - 2) * t; }
float FloatExtentions::EaseInOutQuadratic(float t) {
    const float u = 2 * t;
    if (u < 1) return u * u / 2;
    return -((u - 1) * (u - 3) - 1) / 2;
}

float FloatExtentions::EaseInCubic(float t) { return t * t * t; }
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

float FloatExtentions::Floor(float f, unsigned int i) {
    if (i == 0) return std::floor(f);
    const auto places = static_cast<double>(static_cast<float>(i));
    const auto up = static_cast<float>(std::pow(10.0, places));
    const auto down = static_cast<float>(std::pow(10.0, -places));
    const float scaled = f * up;  // the product stays a float: 0.29 cut to 2 places is 0.29
    return std::floor(scaled) * down;
}

std::string FloatExtentions::ToTimeString(float f) {
    const TimeParts p = Split(f);
    std::string text = Digits(p.minutes, 2) + "'" + Digits(p.seconds, 2) + "\"" + Digits(p.milliseconds, 3);
    if (p.hours > 0) text = Digits(p.hours, 2) + ":" + text;
    return text;
}

std::string FloatExtentions::ToTimerString(float f) {
    const TimeParts p = Split(f);
    std::string text = Digits(p.seconds, 2);
    if (p.minutes > 0 || p.hours > 0) text = Digits(p.minutes, 2) + ":" + text;
    if (p.hours > 0) text = Digits(p.hours, 2) + ":" + text;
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
