/*
 * Makes random picks from integers, reads single decimal digits and builds display texts. The
 * weighted pick has one implementation, working on a generator passed in; the other overload only
 * supplies a generator seeded from the clock. The metric text is cut out of the comma-grouped text
 * rather than computed, so it depends on that format.
 */
#include "core/IntExtensions.h"

#include <chrono>
#include <stdexcept>

#include "engine/base/CompositeFormat.h"

namespace popshop {

int IntExtensions::RandomPlusMinus() { return engine::Random::Range(0, 2) * 2 - 1; }

int IntExtensions::RandomChooseRatio(engine::RandomGenerator& random, const std::vector<int>& ratios) {
    int64_t sum = 0;
    for (int ratio : ratios) sum += ratio;
    if (sum < 0) throw std::invalid_argument("ratios: the ratios sum to a negative number");
    if (sum == 0) return -1;
    // The draw below passes sum + 1 as an int, so the sum itself must stay under the largest int.
    if (sum >= INT32_MAX) throw std::invalid_argument("ratios: the ratios sum past the integer range");
    int64_t a = random.Next(1, static_cast<int>(sum) + 1);
    for (size_t i = 0; i < ratios.size(); ++i) {
        // Walks the ratios, taking each off the draw: with {2, 3, 5} a draw of 4 leaves 2 after
        // the first ratio, and 3 >= 2 picks index 1. The draw starts at 1 so that a ratio of 0 is
        // not picked.
        if (ratios[i] >= a) return static_cast<int>(i);
        a -= ratios[i];
    }
    return -1;
}

int IntExtensions::RandomChooseRatio(const std::vector<int>& ratios) {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    engine::RandomGenerator random(static_cast<int>(ms.count()));
    return RandomChooseRatio(random, ratios);
}

int IntExtensions::PickUp(int value, int i) {
    if (i <= 0) return 0;
    int64_t v = value;
    for (int k = 1; k < i; ++k) {
        v /= 10;
        // Stops once the digits run out, so a large i costs no more than the number's length.
        if (v == 0) return 0;
    }
    return static_cast<int>(v % 10);
}

std::string IntExtensions::ToStringWithDigitCommas(uint64_t value) { return engine::Format("{0:#,0}", value); }

std::string IntExtensions::ToStringWithDigitCommas(int64_t value) { return engine::Format("{0:#,0}", value); }

std::string IntExtensions::ToTimeString(int seconds) { return engine::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60); }

std::string IntExtensions::ToChineseNumerals(int64_t number) {
    if (number < 0) return std::to_string(number);
    if (number == 0) return "〇";
    static const char* const kDigits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    static const char* const kPlaces[] = {"", "十", "百", "千"};
    static const char* const kGroups[] = {"", "万", "億", "兆", "京"};
    std::string text;
    int64_t rest = number;
    for (int p = 0; rest > 0; ++p, rest /= 10) {
        const int digit = static_cast<int>(rest % 10);
        if (p % 4 == 0) {
            // Digits are prepended from the right. A group name appears only if its four digits
            // are not all zero, and a 1 before 十, 百 or 千 is left out: 10,500 gives 一万五百.
            if (rest % 10000 > 0) text = kGroups[p / 4] + text;
            if (digit != 0) text = std::string(kDigits[digit]) + text;
        } else if (digit == 1) {
            text = kPlaces[p % 4] + text;
        } else if (digit > 1) {
            text = std::string(kDigits[digit]) + kPlaces[p % 4] + text;
        }
    }
    return text;
}

std::string IntExtensions::ToMetricPrefix(uint64_t value) {
    const std::string text = ToStringWithDigitCommas(value);
    // Fewer than four characters means below 1000, so there is no comma to cut at.
    if (text.size() < 4) return text;
    const size_t comma = text.find(',');
    std::string shortText = text.substr(0, comma) + "." + text.substr(comma + 1, 1);
    size_t commas = 0;
    for (char c : text) commas += c == ',';
    static const char* const kPrefixes[] = {"", "k", "M", "G", "T", "P", "E", "Z", "Y"};
    return shortText + kPrefixes[commas >= 8 ? 8 : commas];
}

}  // namespace popshop
