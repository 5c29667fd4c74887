// FloatExtentions: easing formulas, cutting a float to a number of decimals, seconds as display
// texts and a small epsilon. All arithmetic is single precision; nothing is clamped.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <string>

namespace popshop {

class FloatExtentions {
public:
    FloatExtentions() = delete;

    // One step above 2^-23 (bit pattern 0x34000001).
    static constexpr float Epsilon = std::bit_cast<float>(uint32_t{0x34000001});

    static float EaseInQuadratic(float t);
    static float EaseOutQuadratic(float t);
    static float EaseInOutQuadratic(float t);
    static float EaseInCubic(float t);
    static float EaseOutCubic(float t);
    static float EaseInOutCubic(float t);
    static float EaseInQuartic(float t);
    static float EaseOutQuartic(float t);
    static float EaseInOutQuartic(float t);
    static float EaseInQuintic(float t);
    static float EaseOutQuintic(float t);
    static float EaseInOutQuintic(float t);
    static float EaseInSinusoidal(float t);
    static float EaseOutSinusoidal(float t);
    static float EaseInOutSinusoidal(float t);
    static float EaseInCircular(float t);
    static float EaseOutCircular(float t);
    static float EaseInOutCircular(float t);

    // f cut toward minus infinity to i decimals, computed in float.
    static float Floor(float f, unsigned int i);

    // Seconds as texts: "mm'ss\"mmm" with hours in front when there are any.
    static std::string ToTimeString(float f);
    // Countdown clock "ss", "mm:ss" or "hh:mm:ss".
    static std::string ToTimerString(float f);
    // Unit text form: "1時間02分05秒"; an empty unit folds that unit into the next smaller one.
    static std::string ToTimeString(float f, const std::string& secondsStr, const std::string& minutesStr = "",
                                    const std::string& hoursStr = "", const std::string& daysStr = "",
                                    bool isFull = false);
    // Countdown form of the unit text: the leading unit rounded up, or everything with seconds + 1.
    static std::string ToTimerString(float f, const std::string& secondsStr, const std::string& minutesStr = "",
                                     const std::string& hoursStr = "", const std::string& daysStr = "",
                                     bool isFull = true);
    static std::string ToTimeStringJ(float f, bool isFull = false);
    static std::string ToTimerStringJ(float f);

    // Whole seconds are IntExtensions' business; an integer never slips into the float texts.
    template <std::integral T> static std::string ToTimeString(T) = delete;
    template <std::integral T> static std::string ToTimerString(T) = delete;
};

}  // namespace popshop
