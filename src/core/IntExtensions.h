// Helpers on integers: random sign and weighted index, decimal digits, grouped and time texts,
// East-Asian numerals and short metric-prefix texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Random.h"

namespace popshop {

class IntExtensions {
public:
    static int RandomPlusMinus();
    // Index i with probability ratios[i] / sum; -1 when the ratios sum to 0. A negative sum is
    // an argument error.
    static int RandomChooseRatio(engine::RandomGenerator& random, const std::vector<int>& ratios);
    static int RandomChooseRatio(const std::vector<int>& ratios);
    // The i-th decimal digit from the right (1 = units); negative values give negative digits.
    static int PickUp(int value, int i);
    // "{0:#,0}": digits grouped by three with commas.
    static std::string ToStringWithDigitCommas(int64_t value);
    static std::string ToStringWithDigitCommas(uint64_t value);
    static std::string ToStringWithDigitCommas(int value) { return ToStringWithDigitCommas(static_cast<int64_t>(value)); }
    // "mm:ss" with at least two digits each (6000 gives 100:00).
    static std::string ToTimeString(int seconds);
    static std::string ToChineseNumerals(int64_t number);
    static std::string ToChineseNumerals(int number) { return ToChineseNumerals(static_cast<int64_t>(number)); }
    // 1000 gives "1.0k", 12,345,678 gives "12.3M"; digits after the point are cut.
    static std::string ToMetricPrefix(uint64_t value);
};

}  // namespace popshop
