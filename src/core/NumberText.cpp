// Fixed-point texts of floats: the float is first written with 7 significant digits, then those
// digits are rounded (halves away from zero) to the asked number of decimals.
#include "core/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace popshop {

namespace {

constexpr int kFloatDigits = 7;

std::string Group(const std::string& digits) {
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string FormatFloatFixed(float value, int decimals, bool grouped) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    // "d.dddddde+XX": seven significant digits of the float's exact value.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*e", kFloatDigits - 1, std::fabs(static_cast<double>(value)));
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, kFloatDigits - 1);
    int pointPos = std::atoi(buf + kFloatDigits + 2) + 1;  // digits before the decimal point
    if (value == 0) pointPos = 1;

    // Round the digit string to `decimals`, halves away from zero.
    const int keep = pointPos + decimals;
    if (keep < 0) {
        digits = "0";
        pointPos = 1;
    } else if (keep < kFloatDigits) {
        const bool up = digits[keep] >= '5';
        digits.resize(keep);
        if (up) {
            int i = keep - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits.insert(digits.begin(), '1');
                ++pointPos;
            }
        }
        if (digits.empty()) {
            digits = "0";
            pointPos = 1;
        }
    }
    auto digitAt = [&](int i) { return i >= 0 && i < static_cast<int>(digits.size()) ? digits[i] : '0'; };

    std::string integer;
    for (int i = 0; i < pointPos; ++i) integer += digitAt(i);
    if (integer.empty()) integer = "0";
    std::string fraction;
    for (int j = 0; j < decimals; ++j) fraction += digitAt(pointPos + j);

    const bool nonZero = digits.find_first_not_of('0') != std::string::npos;
    std::string out = (value < 0 && nonZero) ? "-" : "";
    out += grouped ? Group(integer) : integer;
    if (decimals > 0) out += "." + fraction;
    return out;
}

}  // namespace popshop
