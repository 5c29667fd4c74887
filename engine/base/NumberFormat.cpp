// Number texts: every value becomes a string of decimal digits with a scale and a sign, and every
// format works on those digits, so rounding is exact decimal rounding (halves away from zero)
// rather than the binary rounding of printf.
#include "engine/base/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/base/FormatError.h"
#include "engine/base/PatternText.h"

namespace engine {
namespace {

// value = 0.d1d2d3... x 10^scale; no trailing zeros in `digits`; zero has no digits.
struct Decimal {
    // Digits and scale together give the value: "125" with scale 2 is 12.5, and "5" with scale -1
    // is 0.05. A positive scale is the number of digits before the point.
    bool negative = false;
    std::string digits;
    int scale = 0;
};

enum class Kind { Int32, Int64, UInt32, UInt64, Float, Double };

bool IsInteger(Kind kind) { return kind != Kind::Float && kind != Kind::Double; }
// Only integer kinds reach this, from the X format.
int HexBits(Kind kind) { return kind == Kind::Int32 || kind == Kind::UInt32 ? 32 : 64; }

void TrimTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // Zero has one form only: no digits, scale 0, no sign. The formats below test for empty
    // digits, and a negative value that rounds away loses its minus here, so -0.001 as F2 gives
    // "0.00".
    if (d.digits.empty()) {
        d.scale = 0;
        d.negative = false;
    }
}

Decimal FromInteger(bool negative, uint64_t magnitude) {
    Decimal d;
    if (magnitude == 0) return d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    // The scale is taken before trimming, so dropped zeros still count: 1200 becomes "12" with
    // scale 4.
    d.scale = static_cast<int>(d.digits.size());
    TrimTrailingZeros(d);
    return d;
}

// Keeps `count` significant digits (the digits before index `count`), rounding halves up in
// magnitude. A count of 0 or less may round to zero or to a single 1 one place up.
void RoundDigits(Decimal& d, int count) {
    // The cut lies at least one place above the first digit, so the value is under a tenth of the
    // last kept unit and rounds to zero.
    if (count < 0) {
        d = Decimal{};
        return;
    }
    if (count >= static_cast<int>(d.digits.size())) return;
    const bool up = d.digits[count] >= '5';
    d.digits.resize(count);
    if (up) {
        // Trailing nines carry, so they are dropped and the digit before them goes up. If all are
        // nines, or count is 0, a single 1 remains one place higher: 9.96 cut to two digits
        // ("996", scale 1) becomes "1" with scale 2, which is 10.
        int i = count;
        while (i > 0 && d.digits[i - 1] == '9') --i;
        d.digits.resize(i);
        if (i > 0) {
            ++d.digits[i - 1];
        } else {
            d.digits = "1";
            ++d.scale;
        }
    }
    TrimTrailingZeros(d);
}

// The value's decimal digits, cut to `precision` significant digits. The long conversion gives
// enough exact digits that the cut rounds as the exact value would.
Decimal FromFloating(double value, int precision) {
    Decimal d;
    if (value == 0) return d;
    // Scientific form with 40 decimals needs at most 47 characters here: one digit, the point, 40
    // decimals, and an exponent of up to five characters.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 40);
    const std::string_view text(buffer, result.ptr - buffer);
    const size_t e = text.find('e');
    d.negative = value < 0;
    d.digits = std::string(1, text[0]) + std::string(text.substr(2, e - 2));
    int exponent = 0;
    // from_chars rejects a leading '+', so it is skipped; a '-' is left for it to read.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    // Scientific form has one digit before the point while Decimal has none, hence the extra one:
    // 12.5 is 1.25e+01, giving "125" and scale 2.
    d.scale = exponent + 1;
    TrimTrailingZeros(d);
    // This cut hides binary noise from the later rounding. The double nearest 2.675 lies slightly
    // below it, but at 15 digits it is exactly 2675, so F2 then gives "2.68".
    RoundDigits(d, precision);
    return d;
}

// Digit at position i of the digit string, '0' past its end.
char DigitAt(const Decimal& d, int i) {
    return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
}

// "[-]ddd,ddd.ff": the integer part (grouped by three if asked) and exactly `decimals` digits.
std::string Fixed(Decimal d, int decimals, bool grouped) {
    // Counts the integer digits plus the wanted decimals. Rounding must come first because a carry
    // can raise the scale: 0.96 with one decimal becomes 1 with scale 1, and the code below then
    // takes the integer branch.
    RoundDigits(d, d.scale + decimals);
    std::string out = d.negative ? "-" : "";
    if (d.scale <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < d.scale; ++i) {
            out += DigitAt(d, i);
            // Digits still to come before the point; a comma goes out when they form whole groups
            // of three. 1234567 has 6 left after its first digit and 3 after its fourth, giving
            // "1,234,567".
            const int left = d.scale - i - 1;
            if (grouped && left > 0 && left % 3 == 0) out += ',';
        }
    }
    if (decimals > 0) {
        out += '.';
        // With a negative scale the first indexes are below zero and DigitAt supplies the zeros
        // after the point: 0.05 (scale -1) reads '0', then '5'.
        for (int i = 0; i < decimals; ++i) out += DigitAt(d, d.scale + i);
    }
    return out;
}

void AppendExponent(std::string& out, int exponent, char letter, int minDigits, bool plusSign) {
    out += letter;
    if (exponent < 0)
        out += '-';
    else if (plusSign)
        out += '+';
    pattern::AppendPadded(out, exponent < 0 ? -exponent : exponent, minDigits);
}

// "d.dddE+ddd" with `decimals` digits after the point.
std::string Scientific(Decimal d, int decimals, char letter, int exponentDigits) {
    RoundDigits(d, decimals + 1);
    std::string out = d.negative ? "-" : "";
    out += DigitAt(d, 0);
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) out += DigitAt(d, i);
    }
    // The first digit moves in front of the point, so the exponent is one less than the scale:
    // 12345 with two decimals gives "1.23E+004". Zero has scale 0 and would otherwise show an
    // exponent of -1.
    AppendExponent(out, d.digits.empty() ? 0 : d.scale - 1, letter, exponentDigits, true);
    return out;
}

// Shortest of fixed and scientific notation with `precision` significant digits.
std::string General(Decimal d, int precision, char letter) {
    // Rounds before choosing the notation, since a carry can raise the exponent past the limit.
    RoundDigits(d, precision);
    if (d.digits.empty()) return "0";
    std::string out = d.negative ? "-" : "";
    const int exponent = d.scale - 1;
    const int count = static_cast<int>(d.digits.size());
    // Fixed notation is kept from exponent -4 up to precision - 1. So 0.00012 stays as it is,
    // 0.000012 becomes "1.2E-05", and 12345 with precision 2 becomes "1.2E+04".
    if (exponent > -5 && exponent < precision) {
        if (d.scale <= 0) {
            out += "0.";
            out.append(-d.scale, '0');
            out += d.digits;
        } else {
            for (int i = 0; i < d.scale; ++i) out += DigitAt(d, i);
            if (count > d.scale) out += "." + d.digits.substr(d.scale);
        }
        return out;
    }
    out += d.digits[0];
    if (count > 1) out += "." + d.digits.substr(1);
    AppendExponent(out, exponent, letter == 'g' ? 'e' : 'E', 2, true);
    return out;
}

std::string Hex(uint64_t bits, int width, bool upper, int minDigits) {
    // A negative 32-bit value arrives sign-extended to 64 bits; without the mask -1 would print
    // sixteen F digits instead of eight.
    if (width == 32) bits &= 0xFFFFFFFFULL;
    std::string out;
    const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    // The body runs once even for zero, which therefore prints "0".
    do {
        out.insert(out.begin(), alphabet[bits & 15]);
        bits >>= 4;
    } while (bits);
    if (static_cast<int>(out.size()) < minDigits) out.insert(0, minDigits - out.size(), '0');
    return out;
}

[[noreturn]] void BadFormat(std::string_view format, const char* why) {
    throw FormatError("bad number format \"" + std::string(format) + "\": " + why);
}

// A standard format is one letter and at most two digits of precision.
struct Standard {
    char letter;
    std::optional<int> precision;
};

// The format must not be empty, because its first character is read at once; Format substitutes a
// default beforehand. No result means the text is treated as a custom pattern, as with "0.00" or
// "E+0". A lone letter with an unknown meaning still counts as standard, so it ends in an error
// and not as a literal.
std::optional<Standard> ParseStandard(std::string_view format) {
    const char letter = format[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return std::nullopt;
    if (format.size() > 3) return std::nullopt;
    int precision = 0;
    for (char c : format.substr(1)) {
        if (c < '0' || c > '9') return std::nullopt;
        precision = precision * 10 + (c - '0');
    }
    if (format.size() == 1) return Standard{letter, std::nullopt};
    return Standard{letter, precision};
}

struct Value {
    Kind kind;
    uint64_t bits = 0;  // the integer's two's-complement bits (for X)
    // Floating values use only this field; their sign is worked out in FromFloating, and bits,
    // negative and magnitude stay at their defaults.
    double floating = 0;
    bool negative = false;
    uint64_t magnitude = 0;
};

int FloatPrecision(Kind kind) { return kind == Kind::Float ? 7 : 15; }
// Nine and seventeen significant digits are enough to tell any two float or double values apart,
// so more would add nothing.
int FloatMaxPrecision(Kind kind) { return kind == Kind::Float ? 9 : 17; }

Decimal DigitsOf(const Value& v, int floatPrecision) {
    return IsInteger(v.kind) ? FromInteger(v.negative, v.magnitude)
                             : FromFloating(v.floating, floatPrecision);
}

// "R": the shortest of the usual and the longest precision that reads back as the same value.
std::string RoundTrip(const Value& v) {
    // For example, 0.1 reads back from 15 digits and prints "0.1", while the double sum of 0.1 and
    // 0.2 reads back differently from "0.3" and so prints 17 digits, "0.30000000000000004".
    const std::string shortText = General(DigitsOf(v, FloatPrecision(v.kind)), FloatPrecision(v.kind), 'R');
    if (v.kind == Kind::Float) {
        float back = 0;
        std::from_chars(shortText.data(), shortText.data() + shortText.size(), back);
        // Compared as float, because the value was widened to double for storage and the text only
        // has to restore the float.
        if (back == static_cast<float>(v.floating)) return shortText;
    } else {
        double back = 0;
        std::from_chars(shortText.data(), shortText.data() + shortText.size(), back);
        if (back == v.floating) return shortText;
    }
    const int longest = FloatMaxPrecision(v.kind);
    return General(DigitsOf(v, longest), longest, 'R');
}

std::string FormatStandard(const Value& v, const Standard& s, std::string_view format) {
    // Clears the ASCII bit that separates lower from upper case. ParseStandard has already made
    // sure this is a letter; s.letter keeps the original case for X, E and G.
    const char upper = static_cast<char>(s.letter & ~0x20);
    switch (upper) {
        case 'D':
            if (!IsInteger(v.kind)) BadFormat(format, "D takes integers only");
            {
                std::string digits = v.magnitude == 0 ? "0" : std::to_string(v.magnitude);
                const int width = s.precision.value_or(0);
                if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
                // The sign is added after the padding and does not count towards the width: -5 as
                // D3 is "-005".
                return (v.negative ? "-" : "") + digits;
            }
        case 'X':
            if (!IsInteger(v.kind)) BadFormat(format, "X takes integers only");
            return Hex(v.bits, HexBits(v.kind), s.letter == 'X', s.precision.value_or(0));
        case 'F': return Fixed(DigitsOf(v, FloatPrecision(v.kind)), s.precision.value_or(2), false);
        case 'N': return Fixed(DigitsOf(v, FloatPrecision(v.kind)), s.precision.value_or(2), true);
        case 'E':
            return Scientific(DigitsOf(v, FloatPrecision(v.kind)), s.precision.value_or(6), s.letter, 3);
        case 'G': {
            // An integer with G or G0 is written in full, as D would; only an explicit precision
            // can bring in an exponent.
            if (IsInteger(v.kind) && s.precision.value_or(0) == 0)
                return FormatStandard(v, {'D', std::nullopt}, format);
            int precision = s.precision.value_or(0);
            if (!IsInteger(v.kind)) {
                if (precision == 0) precision = FloatPrecision(v.kind);
                precision = std::min(precision, FloatMaxPrecision(v.kind));
            }
            // Digits are taken at no less than the type's usual precision and General then cuts
            // them to the one asked for. Asking for more, such as G17 on a double, reveals the
            // extra digits.
            return General(DigitsOf(v, std::max(precision, FloatPrecision(v.kind))), precision, s.letter);
        }
        case 'R':
            if (IsInteger(v.kind)) BadFormat(format, "R takes floating-point values only");
            return RoundTrip(v);
        default: BadFormat(format, "unknown standard format");
    }
}

// ---- custom patterns ----

// Splits at ';' outside literals; a pattern has at most three sections.
std::vector<std::string_view> Sections(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    // Receives literal text that only has to be stepped over here; FormatCustom writes the real
    // output in its own pass.
    std::string skipped;
    for (size_t i = 0; i < format.size();) {
        const size_t after = pattern::AppendLiteral(skipped, format, i);
        // Checked over the whole format before any section is used, so the later passes need not
        // test for an unfinished literal.
        if (after == std::string_view::npos) BadFormat(format, "unclosed quote or trailing backslash");
        if (after != i) {
            i = after;
            continue;
        }
        if (format[i] == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
        ++i;
    }
    sections.push_back(format.substr(start));
    // Sections after the third are ignored, though their quoting has been checked above.
    if (sections.size() > 3) sections.resize(3);
    return sections;
}

// The layout of one section's placeholders.
struct Layout {
    int digitCount = 0;
    // The number of placeholders before the point. "#,##0.00" gives digitCount 6, decimalPos 4,
    // firstZero 3 and lastZero 6.
    int decimalPos = -1;
    int firstZero = INT32_MAX;  // index among the placeholders of the first '0'
    int lastZero = 0;           // one past the index of the last '0'
    bool grouped = false;
    bool scientific = false;
    int scaleAdjust = 0;  // powers of ten from '%', '‰' and scaling commas
};

bool StartsWith(std::string_view text, size_t at, std::string_view what) {
    return text.substr(at, what.size()) == what;
}

constexpr std::string_view PerMille = "\u2030";

// True when an 'E'/'e' at `at` starts an exponent (E0, E+0, E-0).
bool IsExponentAt(std::string_view s, size_t at) {
    // The && tests the length first, so a pattern that ends in 'E' is not read past its end.
    if (at + 1 < s.size() && s[at + 1] == '0') return true;
    return at + 2 < s.size() && (s[at + 1] == '+' || s[at + 1] == '-') && s[at + 2] == '0';
}

Layout ReadLayout(std::string_view section) {
    Layout l;
    int commaPos = -1, commaCount = 0;
    std::string skipped;
    for (size_t i = 0; i < section.size();) {
        const size_t after = pattern::AppendLiteral(skipped, section, i);
        if (after != i) {
            i = after;
            continue;
        }
        const char c = section[i];
        if (c == '#') {
            ++l.digitCount;
        } else if (c == '0') {
            if (l.firstZero == INT32_MAX) l.firstZero = l.digitCount;
            l.lastZero = ++l.digitCount;
        } else if (c == '.') {
            if (l.decimalPos < 0) l.decimalPos = l.digitCount;
        } else if (c == ',') {
            // Commas before the first placeholder or after the point have no effect.
            if (l.digitCount > 0 && l.decimalPos < 0) {
                if (commaPos >= 0) {
                    // Adjacent commas are counted as one run. A comma at a new position shows that
                    // the earlier run was not next to the point, so that run meant grouping, and a
                    // new one starts: "#,##0," both groups and divides by a thousand.
                    if (commaPos == l.digitCount) {
                        ++commaCount;
                        ++i;
                        continue;
                    }
                    l.grouped = true;
                }
                commaPos = l.digitCount;
                commaCount = 1;
            }
        } else if (c == '%') {
            l.scaleAdjust += 2;
        } else if (StartsWith(section, i, PerMille)) {
            l.scaleAdjust += 3;
            // The sign takes several bytes in UTF-8, so all of them are passed at once;
            // FormatCustom later copies them through one by one.
            i += PerMille.size();
            continue;
        } else if ((c == 'E' || c == 'e') && IsExponentAt(section, i)) {
            l.scientific = true;
            // Steps over the exponent's sign and zeros so that they are not counted as digit
            // placeholders.
            i += section[i + 1] == '0' ? 1 : 2;
            while (i < section.size() && section[i] == '0') ++i;
            continue;
        }
        ++i;
    }
    // Without a point every placeholder is an integer one. This must be settled before the comma
    // test below, which compares against it.
    if (l.decimalPos < 0) l.decimalPos = l.digitCount;
    // Commas right before the point (or the end) divide by a thousand each; others group.
    if (commaPos >= 0) {
        // For "0,," the run of two commas stands at position 1, the same as decimalPos, so the
        // scale drops by 6 and 1234567 prints as "1".
        if (commaPos == l.decimalPos)
            l.scaleAdjust -= commaCount * 3;
        else
            l.grouped = true;
    }
    return l;
}

std::string FormatCustom(const Value& v, std::string_view format) {
    const auto sections = Sections(format);
    // Floats carry 7 significant digits into a pattern and doubles 15; places beyond that print as
    // zeros, so the float 123456792 with "0" gives "123456800".
    Decimal d = DigitsOf(v, FloatPrecision(v.kind));
    // Negative values take the second section, zero the third; an empty one falls back to the first.
    auto pick = [&](size_t wanted) {
        return wanted < sections.size() && !sections[wanted].empty() ? wanted : 0;
    };
    size_t section = d.digits.empty() ? pick(2) : d.negative ? pick(1) : 0;
    Layout l;
    // Runs at most twice: switching to the zero section also clears d, and the second pass then
    // only reads that section's layout and stops. With "0.00;(0.00);-" the value -0.004 starts in
    // the second section, rounds to nothing and ends in the third.
    while (true) {
        l = ReadLayout(sections[section]);
        if (d.digits.empty()) break;
        Decimal rounded = d;
        rounded.scale += l.scaleAdjust;
        // A scientific pattern keeps one digit per placeholder. Otherwise all integer digits are
        // kept plus one per placeholder after the point: 0.256 with "0.0%" has scale 2 after the
        // percent shift and keeps 2 + 2 - 1 = 3 digits, giving "25.6%".
        RoundDigits(rounded, l.scientific ? l.digitCount : rounded.scale + l.digitCount - l.decimalPos);
        if (rounded.digits.empty()) {
            // Rounded away to nothing: the zero section writes it, if there is one.
            const size_t zeroSection = pick(2);
            if (zeroSection != section) {
                section = zeroSection;
                d = Decimal{};
                continue;
            }
        }
        d = rounded;
        break;
    }
    // Both limits are restated relative to the point, on the scale digitPos uses: 1 is the units
    // place, 0 the first decimal, -1 the second. For "#,##0.00" zeros are forced from position 1
    // down to, but not including, -2.
    const int firstZero = l.firstZero < l.decimalPos ? l.decimalPos - l.firstZero : 0;
    const int lastZero = l.lastZero > l.decimalPos ? l.decimalPos - l.lastZero : 0;
    int digitPos, adjust;
    if (l.scientific) {
        digitPos = l.decimalPos;
        adjust = 0;
    } else {
        digitPos = std::max(d.scale, l.decimalPos);
        // Positive means more integer digits than placeholders before the point; negative means
        // that many placeholders pass before the first real digit. 5 with "000" starts at -2 and
        // prints "005".
        adjust = d.scale - l.decimalPos;
    }
    std::string out;
    // The second section writes its own sign, if any.
    if (d.negative && section == 0) out += '-';
    const std::string_view s = sections[section];
    size_t next = 0;  // next digit of d
    bool pointWritten = false;
    bool scientific = l.scientific;
    auto putDigit = [&](char c) {
        out += c;
        // Relies on digitPos still naming the digit just written, so callers lower it afterwards.
        // 1234 writes its comma after the '1', at position 4.
        if (l.grouped && digitPos > 1 && (digitPos - 1) % 3 == 0) out += ',';
    };
    // Trailing zeros were trimmed from the digits, so an integer such as 1200 has to get them back
    // here.
    auto takeDigit = [&]() { return next < d.digits.size() ? d.digits[next++] : '0'; };
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        // A point triggers this too, so a pattern with no integer placeholder still shows the
        // integer part: 12 with ".00" gives "12.00".
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            // Integer digits beyond the placeholders all go out at the first one.
            while (adjust > 0) {
                putDigit(takeDigit());
                --digitPos;
                --adjust;
            }
        }
        const size_t after = pattern::AppendLiteral(out, s, i);
        if (after != i) {
            i = after;
            continue;
        }
        switch (c) {
            case '#':
            case '0': {
                char digit = 0;
                // No digit of the value belongs here yet. A zero is written from the first '0'
                // placeholder on, and in any decimal place, so 0.05 with "#.##" gives ".05".
                if (adjust < 0) {
                    ++adjust;
                    if (digitPos <= firstZero) digit = '0';
                } else if (next < d.digits.size()) {
                    digit = d.digits[next++];
                } else if (digitPos > lastZero) {
                    digit = '0';
                }
                if (digit) putDigit(digit);
                --digitPos;
                break;
            }
            case '.':
                // The point appears only if something follows it, either a forced zero or a
                // remaining digit: 12 with "0.##" prints "12".
                if (digitPos == 0 && !pointWritten &&
                    (lastZero < 0 || (l.decimalPos < l.digitCount && next < d.digits.size()))) {
                    out += '.';
                    pointWritten = true;
                }
                break;
            case ',': break;
            case 'E':
            case 'e':
                if (scientific && IsExponentAt(s, i)) {
                    bool plus = s[i + 1] == '+';
                    i += s[i + 1] == '0' ? 1 : 2;
                    int minDigits = 1;
                    // Leaves i on the last zero of the exponent, since the common ++i below moves
                    // past it.
                    while (i + 1 < s.size() && s[i + 1] == '0') {
                        ++minDigits;
                        ++i;
                    }
                    // Here decimalPos digits stand before the point, so the exponent falls by that
                    // many: 12345 with "0.00E+00" gives "1.23E+04".
                    AppendExponent(out, d.digits.empty() ? 0 : d.scale - l.decimalPos, c,
                                   std::min(minDigits, 10), plus);
                    // Only the first exponent is written; a later 'E' is copied as plain text.
                    scientific = false;
                } else {
                    out += c;
                }
                break;
            default: out += c; break;
        }
        ++i;
    }
    return out;
}

std::string Format(const Value& v, std::string_view format) {
    if (!IsInteger(v.kind)) {
        // Decided before the format is looked at, because FromFloating needs finite input; the
        // pattern plays no part for these values.
        if (std::isnan(v.floating)) return "NaN";
        if (std::isinf(v.floating)) return v.floating < 0 ? "-Infinity" : "Infinity";
    }
    if (format.empty()) format = v.kind == Kind::Float || v.kind == Kind::Double ? "G" : "D";
    if (const auto standard = ParseStandard(format)) return FormatStandard(v, *standard, format);
    return FormatCustom(v, format);
}

Value SignedValue(int64_t value, Kind kind) {
    Value v{kind};
    v.bits = static_cast<uint64_t>(value);
    v.negative = value < 0;
    // Negating in unsigned arithmetic also covers the smallest int64_t, whose magnitude
    // 9223372036854775808 does not fit in the signed type.
    v.magnitude = v.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return v;
}

Value UnsignedValue(uint64_t value, Kind kind) {
    Value v{kind};
    v.bits = value;
    v.magnitude = value;
    return v;
}

Value FloatingValue(double value, Kind kind) {
    Value v{kind};
    v.floating = value;
    return v;
}

}  // namespace

std::string FormatNumber(int32_t value, std::string_view format) {
    return Format(SignedValue(value, Kind::Int32), format);
}
std::string FormatNumber(int64_t value, std::string_view format) {
    return Format(SignedValue(value, Kind::Int64), format);
}
std::string FormatNumber(uint32_t value, std::string_view format) {
    return Format(UnsignedValue(value, Kind::UInt32), format);
}
std::string FormatNumber(uint64_t value, std::string_view format) {
    return Format(UnsignedValue(value, Kind::UInt64), format);
}
std::string FormatNumber(float value, std::string_view format) {
    // Widening to double is exact, and Kind::Float keeps the shorter precision, so 0.1f prints as
    // "0.1" without the digits widening exposes.
    return Format(FloatingValue(value, Kind::Float), format);
}
std::string FormatNumber(double value, std::string_view format) {
    return Format(FloatingValue(value, Kind::Double), format);
}

}  // namespace engine
