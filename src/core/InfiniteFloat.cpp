// InfiniteFloat arithmetic, comparisons, series functions and texts. Everything is single
// precision; every result is normalised through CreateInstance.
#include "core/InfiniteFloat.h"

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

#include "core/FloatExtentions.h"
#include "engine/base/Log.h"
#include "engine/base/NumberFormat.h"

namespace popshop {

namespace {

// 10^n as a float (0 or infinity far outside the float range).
float Pow10(int64_t n) { return static_cast<float>(std::pow(10.0, static_cast<double>(n))); }

void Warn(const char* message) { engine::Log::Warning(message); }

// A float with exactly `decimals` decimals ("F"), or grouped by three as well ("N").
std::string Fixed(float value, int decimals) { return engine::FormatNumber(value, "F" + std::to_string(decimals)); }
std::string Grouped(float value, int decimals) { return engine::FormatNumber(value, "N" + std::to_string(decimals)); }

// f brought to a's index, or none when that leaves the float range (a is tiny, far below 1):
// then the float takes part as a large number of its own.
std::optional<float> ScaledToIndex(const InfiniteFloat& a, float f) {
    // A zero factor has to leave before the multiplication: for an index like -40 the power of ten
    // is infinite and 0 × infinity would be NaN.
    if (f == 0) return 0.f;  // zero at any index, never 0 × infinity
    const float scaled = f * Pow10(-a.Index());
    // Only an overflow caused by the scaling counts here: 5 brought to index -40 would be 5e40. A
    // float that was already infinite or NaN passes through to the caller.
    if (std::isfinite(f) && !std::isfinite(scaled)) return std::nullopt;
    return scaled;
}

}  // namespace

// The remainder keeps the index's sign, so index - r is a multiple of 3 on both sides of zero.
// (1.5, 4) becomes 15 at index 3; (5, -1) becomes 0.5 at index 0, which ToShorten turns back into
// 5 at -1.
InfiniteFloat::InfiniteFloat(float value, int64_t index) {
    const int64_t r = index % 3;
    value_ = value * Pow10(r);
    index_ = index - r;
    ToShorten(value_, index_);
}

InfiniteFloat::InfiniteFloat(uint64_t value) {
    // Up to 10^9 the integer reaches the float conversion whole.
    while (value > 1'000'000'000u) {
        // Integer division drops the last three digits, which a float could not hold at this size
        // anyway: 12,345,678,901 becomes 12,345,678 at index 3, then about 12.35 at index 9.
        value /= 1000;
        index_ += 3;
    }
    value_ = static_cast<float>(value);
    ToShorten(value_, index_);
}

// Operators hand their raw results to this function, so the index may be any integer and the
// mantissa any size; ToShorten brings the pair into the one form that comparisons and texts
// expect.
InfiniteFloat InfiniteFloat::CreateInstance(float value, int64_t index) {
    InfiniteFloat n;
    n.value_ = value;
    n.index_ = index;
    ToShorten(n.value_, n.index_);
    return n;
}

void InfiniteFloat::ToShorten(float& value, int64_t& index) {
    // An infinity would never leave the shrinking loops below, since multiplying it by 0.001 keeps
    // it infinite. It is replaced by 1, as NaN is, and the index is kept.
    if (std::isinf(value)) {
        Warn("float value is Infinity.");
        value = 1;
    } else if (std::isnan(value)) {
        Warn("float value is NaN.");
        value = 1;
    }
    // Aligning first lets the loops below move a positive index in steps of 3 without jumping over
    // 0. Negative indexes may have any value and are left alone.
    if (index > 0 && index % 3 != 0) {
        const int64_t r = index % 3;
        value *= Pow10(r);
        index -= r;
    }
    if (value > 0) {
        while (value >= 1000) { value *= 0.001f; index += 3; }
        // Below index 0 the mantissa is held to one digit before the point, stopping at index 0:
        // 250 at -1 becomes 25 at 0.
        while (value >= 10 && index < 0) { value *= 0.1f; index += 1; }
        // The two small-value loops split at index 0: 0.5 at index 3 becomes 500 at 0, while 0.05
        // at index 0 becomes 5 at -2.
        while (value > 0 && value < 1 && index > 0) { value *= 1000.f; index -= 3; }
        while (value > 0 && value < 1 && index <= 0) { value *= 10.f; index -= 1; }
    } else if (value < 0) {
        while (value <= -1000) { value *= 0.001f; index += 3; }
        while (value <= -10 && index < 0) { value *= 0.1f; index += 1; }
        while (value < 0 && value > -1 && index > 0) { value *= 1000.f; index -= 3; }
        while (value < 0 && value > -1 && index <= 0) { value *= 10.f; index -= 1; }
    }
    // Zero gets one single form, index 0. The memberwise operator== needs that, and so does every
    // product with a power of ten, which an infinite power would otherwise turn into NaN.
    if (value == 0) {
        index = 0;
        return;
    }
    // The loop that steps by 3 can start from a negative index and end between multiples: 5000 at
    // -2 becomes 5 at 1, which is aligned here to 50 at 0.
    if (index >= 1 && index % 3 != 0) {
        const int64_t r = index % 3;
        value *= Pow10(r);
        index -= r;
        // Coming up from a negative index (0.5 + 999.9) the alignment can lift the mantissa to
        // 1000 or more; one more step keeps 1 <= |value| < 1000, which comparisons rely on.
        if (std::fabs(value) >= 1000) {
            value *= 0.001f;
            index += 3;
        }
    }
}

// Unlike the float version this does not align the index to 3, and zero keeps the index it came
// with. It serves to split a double before narrowing, so the exponent may be any integer.
void InfiniteFloat::ToShorten(double& value, int64_t& index) {
    if (std::isinf(value)) {
        Warn("double value is Infinity.");
        value = 1;
        return;
    }
    if (std::isnan(value)) {
        Warn("double value is NaN.");
        value = 1;
        return;
    }
    if (value >= 0) {
        while (value >= 1000) { value *= 0.001; index += 3; }
        while (value > 0 && value < 1) { value *= 10; index -= 1; }
    } else {
        while (value <= -1000) { value *= 0.001; index += 3; }
        while (value < 0 && value > -1) { value *= 10; index -= 1; }
    }
}

// ---- arithmetic ----------------------------------------------------------------------------

InfiniteFloat operator+(const InfiniteFloat& a, const InfiniteFloat& b) {
    // The operand with the smaller index is scaled down to the larger one, never up, so the power
    // of ten cannot overflow. 2 at index 6 plus 500 at index 3 gives 2 + 0.5 = 2.5 at index 6.
    // When the gap is very wide the power becomes 0 and the smaller operand drops out.
    if (a.Index() > b.Index())
        return InfiniteFloat::CreateInstance(a.Value() + b.Value() * Pow10(b.Index() - a.Index()), a.Index());
    if (b.Index() > a.Index())
        return InfiniteFloat::CreateInstance(a.Value() * Pow10(a.Index() - b.Index()) + b.Value(), b.Index());
    return InfiniteFloat::CreateInstance(a.Value() + b.Value(), a.Index());
}

InfiniteFloat operator-(const InfiniteFloat& a, const InfiniteFloat& b) {
    if (a.Index() > b.Index())
        return InfiniteFloat::CreateInstance(a.Value() - b.Value() * Pow10(b.Index() - a.Index()), a.Index());
    if (b.Index() > a.Index())
        return InfiniteFloat::CreateInstance(a.Value() * Pow10(a.Index() - b.Index()) - b.Value(), b.Index());
    return InfiniteFloat::CreateInstance(a.Value() - b.Value(), a.Index());
}

InfiniteFloat operator*(const InfiniteFloat& a, const InfiniteFloat& b) {
    // Normalised mantissas stay below 1000 in size, so the product stays below a million and only
    // the index grows. 0.5 × 5000 is 25 at index 2, which normalises to 2.5 at index 3.
    return InfiniteFloat::CreateInstance(a.Value() * b.Value(), a.Index() + b.Index());
}

InfiniteFloat operator/(const InfiniteFloat& a, const InfiniteFloat& b) {
    // A zero divisor makes the mantissa infinite or NaN; ToShorten then logs a warning and puts 1
    // in its place.
    return InfiniteFloat::CreateInstance(a.Value() / b.Value(), a.Index() - b.Index());
}

InfiniteFloat operator+(const InfiniteFloat& a, float f) {
    const auto s = ScaledToIndex(a, f);
    // The float is brought to a's index so that the mantissas add directly. If that overflows, f
    // becomes an InfiniteFloat and the two-operand form scales a down instead.
    return s ? InfiniteFloat::CreateInstance(a.Value() + *s, a.Index()) : a + InfiniteFloat(f, 0);
}
InfiniteFloat operator+(float f, const InfiniteFloat& a) { return a + f; }
InfiniteFloat operator-(const InfiniteFloat& a, float f) {
    const auto s = ScaledToIndex(a, f);
    return s ? InfiniteFloat::CreateInstance(a.Value() - *s, a.Index()) : a - InfiniteFloat(f, 0);
}
InfiniteFloat operator-(float f, const InfiniteFloat& a) {
    const auto s = ScaledToIndex(a, f);
    return s ? InfiniteFloat::CreateInstance(*s - a.Value(), a.Index()) : InfiniteFloat(f, 0) - a;
}
InfiniteFloat operator*(const InfiniteFloat& a, float f) {
    return InfiniteFloat::CreateInstance(a.Value() * f, a.Index());
}
InfiniteFloat operator*(float f, const InfiniteFloat& a) { return a * f; }
InfiniteFloat operator/(const InfiniteFloat& a, float f) {
    return InfiniteFloat::CreateInstance(a.Value() / f, a.Index());
}
InfiniteFloat operator/(float f, const InfiniteFloat& a) {
    return InfiniteFloat::CreateInstance(f / a.Value(), -a.Index());
}

namespace {

// A double operand split into a mantissa and a power of ten.
struct SplitDouble {
    float mantissa;
    int64_t exponent;
};

// Splitting happens in double precision, before the cast: 1e300 becomes a mantissa near 1 and
// exponent 300, where a direct cast to float would overflow.
SplitDouble Split(double d) {
    int64_t k = 0;
    InfiniteFloat::ToShorten(d, k);
    return {static_cast<float>(d), k};
}

}  // namespace

InfiniteFloat operator*(const InfiniteFloat& a, double d) {
    const SplitDouble s = Split(d);
    // The exponent from the split is rarely a multiple of 3; CreateInstance realigns the summed
    // index.
    return InfiniteFloat::CreateInstance(a.Value() * s.mantissa, a.Index() + s.exponent);
}
InfiniteFloat operator*(double d, const InfiniteFloat& a) { return a * d; }
InfiniteFloat operator/(const InfiniteFloat& a, double d) {
    const SplitDouble s = Split(d);
    return InfiniteFloat::CreateInstance(a.Value() / s.mantissa, a.Index() - s.exponent);
}
InfiniteFloat operator/(double d, const InfiniteFloat& a) {
    const SplitDouble s = Split(d);
    return InfiniteFloat::CreateInstance(s.mantissa / a.Value(), s.exponent - a.Index());
}

// ---- comparisons ---------------------------------------------------------------------------

int InfiniteFloat::CompareTo(const InfiniteFloat& other) const {
    // The sign decides first: a different index alone would put 0.5 below 0 or -5000 above 5.
    const int sa = Sign(), sb = other.Sign();
    if (sa != sb) return sa < sb ? -1 : 1;
    // In normalised form the index alone orders magnitudes: from 1 upward the mantissa is below
    // 1000 and the index steps by 3, below 1 the mantissa is under 10 and the index steps by 1.
    // Mantissas are compared only at equal indexes.
    if (index_ != other.index_) {
        const int byIndex = index_ > other.index_ ? 1 : -1;
        return sa < 0 ? -byIndex : byIndex;  // for negatives the larger index is the smaller number
    }
    return value_ < other.value_ ? -1 : value_ > other.value_ ? 1 : 0;
}

bool operator>(const InfiniteFloat& a, const InfiniteFloat& b) { return a.CompareTo(b) > 0; }
bool operator>=(const InfiniteFloat& a, const InfiniteFloat& b) { return a.CompareTo(b) >= 0; }
bool operator<(const InfiniteFloat& a, const InfiniteFloat& b) { return a.CompareTo(b) < 0; }
bool operator<=(const InfiniteFloat& a, const InfiniteFloat& b) { return a.CompareTo(b) <= 0; }

// Float comparisons work on mantissas at a's index: 5000 against 4000 is 5 against 4 at index 3.
// An f too large for that index is compared as a number of its own.
bool operator>(const InfiniteFloat& a, float f) {
    const auto s = ScaledToIndex(a, f);
    return s ? a.value_ > *s : a > InfiniteFloat(f, 0);
}
bool operator>=(const InfiniteFloat& a, float f) {
    const auto s = ScaledToIndex(a, f);
    return s ? a.value_ >= *s : a >= InfiniteFloat(f, 0);
}
bool operator<(const InfiniteFloat& a, float f) {
    const auto s = ScaledToIndex(a, f);
    return s ? a.value_ < *s : a < InfiniteFloat(f, 0);
}
bool operator<=(const InfiniteFloat& a, float f) {
    const auto s = ScaledToIndex(a, f);
    return s ? a.value_ <= *s : a <= InfiniteFloat(f, 0);
}
// With the float on the left the relation is mirrored, so f > a is asked as a < f.
bool operator>(float f, const InfiniteFloat& a) { return a < f; }
bool operator>=(float f, const InfiniteFloat& a) { return a <= f; }
bool operator<(float f, const InfiniteFloat& a) { return a > f; }
bool operator<=(float f, const InfiniteFloat& a) { return a >= f; }

// ---- functions -----------------------------------------------------------------------------

InfiniteFloat InfiniteFloat::Pow(int p) const {
    if (p == 0) return One();
    // Widening before the negation matters for the smallest int, whose positive counterpart does
    // not fit an int. The cost is one multiplication per unit of the exponent.
    const int64_t n = p < 0 ? -static_cast<int64_t>(p) : p;
    InfiniteFloat product = *this;
    for (int64_t i = 1; i < n; ++i) product = product * *this;
    return p < 0 ? 1.0f / product : product;
}

// Uses x^p = exp(p × ln x), so it takes on the limits of both series: the base must be positive
// and p × ln x small.
InfiniteFloat InfiniteFloat::Pow(float p) const { return (Log() * p).Exp(); }

// Halves x until it is at most 2, sums the series of ln(1 + y) for y = x - 1, then adds ln 2 for
// each halving. 10 is halved three times to 1.25, so the result is ln 1.25 + 3 × 0.693, about
// 2.303. The series needs y above -1, so the argument must be positive.
InfiniteFloat InfiniteFloat::Log() const {
    InfiniteFloat x = *this;
    int n = 0;
    while (x > 2.0f) {
        x = x / 2.0f;
        ++n;
    }
    const InfiniteFloat y = x - 1.0f;
    InfiniteFloat s = y;
    for (int i = 2; i <= 49; ++i) {
        const InfiniteFloat term = y.Pow(i) / static_cast<float>(i);
        // Signs alternate in the series: even powers are subtracted, odd ones added.
        s = i % 2 == 0 ? s - term : s + term;
    }
    return s + static_cast<float>(n) * 0.6931472f;
}

InfiniteFloat InfiniteFloat::Exp() const {
    InfiniteFloat s = 1.0f + *this;
    // Dividing by an InfiniteFloat factorial keeps the late terms usable, since 35! already
    // exceeds the float range. Terms shrink only once i passes the size of the argument, so the
    // sum settles for arguments well below 50.
    for (int i = 2; i <= 50; ++i) s = s + Pow(i) / Factorial(static_cast<unsigned int>(i));
    return s;
}

InfiniteFloat InfiniteFloat::Factorial(unsigned int n) {
    // n × (n − 1)!, multiplied from the inside out as the recursion would.
    InfiniteFloat result = One();
    // The test for 0 ends the loop when n is the largest unsigned value, where k wraps around and
    // k <= n would hold forever. For n = 0 the loop does not run and the result is 1.
    for (unsigned int k = 1; k <= n && k != 0; ++k) result = static_cast<float>(k) * result;
    return result;
}

InfiniteFloat InfiniteFloat::Sqrt() const {
    if (value_ < 0) return Zero();
    // An odd index leaves one factor of √10 over: 4000 is 4 at index 3, giving 2 × 3.162 × 10^1,
    // about 63.2. The shift rounds down for negative indexes too (-3 gives -2), which the factor
    // relies on; a division would give -1.
    if (index_ % 2 != 0) return InfiniteFloat(std::sqrt(value_), 0) * InfiniteFloat(3.1622777f, index_ >> 1);
    return InfiniteFloat(std::sqrt(value_), index_ / 2);
}

InfiniteFloat InfiniteFloat::Floor() const {
    // From a million upward the number is returned uncut. Below that the product is under a
    // million, and std::floor rounds toward minus infinity, so -0.5 gives -1.
    if (index_ > 5) return CreateInstance(value_, index_);
    return CreateInstance(std::floor(value_ * Pow10(index_)), 0);
}

int InfiniteFloat::FloorToInt() const {
    const InfiniteFloat f = Floor();
    const float x = f.value_ * Pow10(f.index_);
    // Both limits are checked before the cast, which is undefined for a float outside the int
    // range. 2147483648 is 2^31 exactly, as the largest int has no float of its own; -2^31 is a
    // valid int, so the lower test is strict. An infinite x is caught here as well.
    if (x >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (x < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

// Beyond the float range the result is infinite, and far below it the result is 0.
float InfiniteFloat::ToFloat() const { return value_ * Pow10(index_); }

uint64_t InfiniteFloat::ToULong() const {
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    if (index_ <= 6) {
        const float x = value_ * Pow10(index_);
        if (!(x > 0)) return 0;
        if (x >= 18446744073709551616.0f) return kMax;
        return static_cast<uint64_t>(x);
    }
    // Above index 6 the first digits are taken as an integer at 10^6 and the remaining powers are
    // multiplied in whole numbers: 1.5 at index 9 gives 1,500,000 and then three steps of ten.
    const float x = value_ * 1'000'000.0f;
    if (!(x > 0)) return 0;
    auto result = static_cast<uint64_t>(x);
    for (int64_t i = 6; i < index_; ++i) {
        // Checked before multiplying, because unsigned overflow would wrap silently. 18.5 at index
        // 18 reaches 1.85e18 and returns the maximum, so a huge index also ends the loop early.
        if (result > kMax / 10) return kMax;
        result *= 10;
    }
    return result;
}

// t is not clamped; values outside 0..1 extrapolate beyond a or b.
InfiniteFloat InfiniteFloat::Lerp(const InfiniteFloat& a, const InfiniteFloat& b, float t) {
    return a + (b - a) * t;
}

// ---- texts ---------------------------------------------------------------------------------

const std::vector<std::string>& InfiniteFloat::unit() {
    // Entry k stands for 10^(3k), so K belongs to index 3 and Q to index 15.
    static const std::vector<std::string> table{"", "K", "M", "B", "T", "Q"};
    return table;
}

const std::vector<std::string>& InfiniteFloat::unitC() {
    // Entry k stands for 10^(4k), one name per four digits, ending with 10^48.
    static const std::vector<std::string> table{"",   "万", "億", "兆", "京", "垓", "秭",
                                                "穣", "溝", "澗", "正", "載", "極"};
    return table;
}

std::string InfiniteFloat::UnitText(const std::vector<std::string>& units, bool whole, unsigned int decimals,
                                    int minIndex) const {
    // Mantissa and exponent of the leading digit.
    float t = value_;
    int64_t e = index_;
    // Only the choice of notation and the e form use t and e; the unit form prints value_ itself,
    // with up to three digits before the point. 12.3 at index 3 gives t = 1.23 and e = 4.
    while (std::fabs(t) >= 10) {
        t *= 0.1f;
        ++e;
    }
    const int d = static_cast<int>(decimals);
    // Numbers below 1 are written without a unit even when the minimum exponent lets them in:
    // a negative index has no unit slot.
    if (index_ < 0) {
        if (whole) return "0";
        return Fixed(FloatExtentions::Floor(value_, 2), 2) + "e" + std::to_string(index_);
    }
    // Numbers with a leading exponent below minIndex are written out in full: with minIndex 6,
    // 12.3 at index 3 reads 12,300.0, or 12,300 in whole mode. Whole mode has no effect on the
    // unit and e forms below.
    if (e < minIndex) {
        const float x = value_ * Pow10(index_);
        if (whole) return Grouped(FloatExtentions::Floor(x, 1), 0);
        return Grouped(FloatExtentions::Floor(x, decimals), d);
    }
    const int64_t k = index_ / 3;
    if (k < static_cast<int64_t>(units.size()))
        return Grouped(FloatExtentions::Floor(value_, decimals), d) + units[k];
    // Reached when the unit table runs out, at index 18 for the built-in one: 12.3 at index 18
    // reads 1.2e19.
    return Grouped(FloatExtentions::Floor(t, decimals), d) + "e" + std::to_string(e);
}

std::string InfiniteFloat::MyriadText(bool whole, const std::vector<std::string>& units,
                                      const std::string& lastUnit) const {
    const int formatDecimals = whole ? 0 : 1;
    if (index_ < 0) {
        if (whole) return "0";
        return Fixed(FloatExtentions::Floor(value_, 1), 1) + lastUnit + "+" +
               std::to_string(index_);
    }
    if (index_ == 0) return Fixed(FloatExtentions::Floor(value_, 1), formatDecimals);

    float t = value_;
    int64_t e = index_;
    while (std::fabs(t) >= 10) {
        t *= 0.1f;
        ++e;
    }
    // Regroups the exponent from steps of three to steps of four: 12,300 has t = 1.23 and e = 4,
    // so k = 1, r = 0 and the text is 1.2万.
    const int64_t k = e / 4, r = e % 4;
    const auto size = static_cast<int64_t>(units.size());
    if (k < size) {
        // Cuts to one decimal instead of rounding, so 19,990 reads 1.9万 and not 2.0万.
        const float y = std::floor(t * Pow10(r) * 10.0f) * 0.1f;
        // Group 0 is reached only for 1000 to 9999, since smaller numbers returned above.
        if (k == 0) return Fixed(y, formatDecimals);
        return Fixed(y, 1) + units[k];  // one decimal also in whole-number mode
    }
    // Past the last unit: the exponent counts on from the last unit's own power.
    return Fixed(FloatExtentions::Floor(t, 2), 2) + lastUnit + "+" +
           std::to_string(e - (4 * size - 1));
}

// One decimal, with units starting at 10^3, are the defaults behind stream output and composite
// formats too.
std::string InfiniteFloat::ToString() const { return UnitText(unit(), false, 1, 3); }
std::string InfiniteFloat::ToString(const std::vector<std::string>& units) const {
    return UnitText(units, false, 1, 3);
}
std::string InfiniteFloat::ToString(unsigned int decimalCount, int minIndex) const {
    return UnitText(unit(), false, decimalCount, minIndex);
}
std::string InfiniteFloat::ToStringInt(unsigned int decimalCount, int minIndex) const {
    return UnitText(unit(), true, decimalCount, minIndex);
}
std::string InfiniteFloat::ToChineseNumerals() const { return MyriadText(false, unitC(), unitC().back()); }
std::string InfiniteFloat::ToChineseNumerals(const std::vector<std::string>& units,
                                             const std::string& lastUnit) const {
    return MyriadText(false, units, lastUnit);
}
std::string InfiniteFloat::ToChineseNumeralsInt() const { return MyriadText(true, unitC(), unitC().back()); }
std::string InfiniteFloat::ToChineseNumeralsInt(const std::vector<std::string>& units,
                                                const std::string& lastUnit) const {
    return MyriadText(true, units, lastUnit);
}

std::ostream& operator<<(std::ostream& out, const InfiniteFloat& n) { return out << n.ToString(); }

}  // namespace popshop
