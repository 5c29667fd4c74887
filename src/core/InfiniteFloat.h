// InfiniteFloat: a large number held as a float mantissa times ten to a 64-bit index, for coin
// counts far past the float range. From 1 upward the index is a multiple of 3 and the mantissa
// lies in 1..1000; below 1 it is decimal scientific form. Texts with unit suffixes (12.3K) or
// myriad units (1.2万).
#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace popshop {

class InfiniteFloat {
public:
    InfiniteFloat() = default;
    InfiniteFloat(float value, int64_t index);
    explicit InfiniteFloat(uint64_t value);

    // Normalises the pair as given, without aligning the index first.
    static InfiniteFloat CreateInstance(float value, int64_t index);
    static InfiniteFloat Zero() { return CreateInstance(0, 0); }
    static InfiniteFloat One() { return CreateInstance(1, 0); }

    float Value() const { return value_; }
    int64_t Index() const { return index_; }
    void Reset() { value_ = 0; index_ = 0; }

    static void ToShorten(float& value, int64_t& index);
    static void ToShorten(double& value, int64_t& index);

    InfiniteFloat Pow(int p) const;
    InfiniteFloat Pow(float p) const;
    InfiniteFloat Log() const;
    InfiniteFloat Exp() const;
    InfiniteFloat Sqrt() const;
    static InfiniteFloat Factorial(unsigned int n);

    InfiniteFloat Floor() const;
    int FloorToInt() const;           // saturates at the int range
    float ToFloat() const;
    uint64_t ToULong() const;         // saturates: 0 below zero, the largest value above the range

    static InfiniteFloat Lerp(const InfiniteFloat& a, const InfiniteFloat& b, float t);

    static const std::vector<std::string>& unit();   // "", K, M, B, T, Q
    static const std::vector<std::string>& unitC();  // "", 万, 億, ... 極

    std::string ToString() const;
    // The text a composite format writes for a large number: ToString(), whatever the format.
    template <std::same_as<std::string_view> Format>
    std::string ToString(Format) const {
        return ToString();
    }
    std::string ToString(const std::vector<std::string>& unit) const;
    std::string ToString(unsigned int decimalCount, int minIndex) const;
    std::string ToStringInt(unsigned int decimalCount, int minIndex) const;
    std::string ToChineseNumerals() const;
    std::string ToChineseNumerals(const std::vector<std::string>& unit, const std::string& lastUnit) const;
    std::string ToChineseNumeralsInt() const;
    std::string ToChineseNumeralsInt(const std::vector<std::string>& unit, const std::string& lastUnit) const;

    friend bool operator==(const InfiniteFloat&, const InfiniteFloat&) = default;

private:
    // Sign of the number: -1, 0 or +1.
    int Sign() const { return value_ > 0 ? 1 : value_ < 0 ? -1 : 0; }
    // -1, 0 or +1 as this number is below, equal to or above `other`.
    int CompareTo(const InfiniteFloat& other) const;
    int CompareTo(float f) const;

    std::string UnitText(const std::vector<std::string>& unit, bool whole, unsigned int decimals,
                         int minIndex) const;
    std::string MyriadText(bool whole, const std::vector<std::string>& unit,
                           const std::string& lastUnit) const;

    float value_ = 0;
    int64_t index_ = 0;

    friend bool operator>(const InfiniteFloat&, const InfiniteFloat&);
    friend bool operator>=(const InfiniteFloat&, const InfiniteFloat&);
    friend bool operator<(const InfiniteFloat&, const InfiniteFloat&);
    friend bool operator<=(const InfiniteFloat&, const InfiniteFloat&);
    friend bool operator>(const InfiniteFloat&, float);
    friend bool operator>=(const InfiniteFloat&, float);
    friend bool operator<(const InfiniteFloat&, float);
    friend bool operator<=(const InfiniteFloat&, float);
};

InfiniteFloat operator+(const InfiniteFloat& a, const InfiniteFloat& b);
InfiniteFloat operator-(const InfiniteFloat& a, const InfiniteFloat& b);
InfiniteFloat operator*(const InfiniteFloat& a, const InfiniteFloat& b);
InfiniteFloat operator/(const InfiniteFloat& a, const InfiniteFloat& b);

InfiniteFloat operator+(const InfiniteFloat& a, float f);
InfiniteFloat operator+(float f, const InfiniteFloat& a);
InfiniteFloat operator-(const InfiniteFloat& a, float f);
InfiniteFloat operator-(float f, const InfiniteFloat& a);
InfiniteFloat operator*(const InfiniteFloat& a, float f);
InfiniteFloat operator*(float f, const InfiniteFloat& a);
InfiniteFloat operator/(const InfiniteFloat& a, float f);
InfiniteFloat operator/(float f, const InfiniteFloat& a);

InfiniteFloat operator*(const InfiniteFloat& a, double d);
InfiniteFloat operator*(double d, const InfiniteFloat& a);
InfiniteFloat operator/(const InfiniteFloat& a, double d);
InfiniteFloat operator/(double d, const InfiniteFloat& a);

bool operator>(const InfiniteFloat& a, const InfiniteFloat& b);
bool operator>=(const InfiniteFloat& a, const InfiniteFloat& b);
bool operator<(const InfiniteFloat& a, const InfiniteFloat& b);
bool operator<=(const InfiniteFloat& a, const InfiniteFloat& b);

bool operator>(const InfiniteFloat& a, float f);
bool operator>=(const InfiniteFloat& a, float f);
bool operator<(const InfiniteFloat& a, float f);
bool operator<=(const InfiniteFloat& a, float f);
bool operator>(float f, const InfiniteFloat& a);
bool operator>=(float f, const InfiniteFloat& a);
bool operator<(float f, const InfiniteFloat& a);
bool operator<=(float f, const InfiniteFloat& a);

std::ostream& operator<<(std::ostream& out, const InfiniteFloat& n);

}  // namespace popshop
