// One argument of the composite formatter: an integer, a float or double, a text, a bool, a
// TimeSpan or DateTime, or any value with a `std::string ToString(std::string_view format) const`
// member. It refers to the caller's value, so it lives only as long as the call it is passed to.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

namespace engine {

template <class T>
concept HasFormattedText = requires(const T& value, std::string_view format) {
    { value.ToString(format) } -> std::convertible_to<std::string>;
};

class FormatArg {
public:
    enum class Type { Int32, Int64, UInt32, UInt64, Float, Double, Text, Char, Bool, Span, Date, Custom };

    template <std::integral T>
    FormatArg(T value) {  // NOLINT: implicit by design
        if constexpr (std::is_same_v<T, bool>) {
            type_ = Type::Bool;
            signed_ = value;
        } else if constexpr (std::is_same_v<T, char>) {
            type_ = Type::Char;
            signed_ = value;
        } else if constexpr (std::is_signed_v<T>) {
            type_ = sizeof(T) <= 4 ? Type::Int32 : Type::Int64;
            signed_ = value;
        } else {
            type_ = sizeof(T) <= 4 ? Type::UInt32 : Type::UInt64;
            unsigned_ = value;
        }
    }
    FormatArg(float value) : type_(Type::Float), floating_(value) {}
    FormatArg(double value) : type_(Type::Double), floating_(value) {}
    FormatArg(const char* value) : type_(Type::Text), text_(value ? value : "") {}
    FormatArg(std::string_view value) : type_(Type::Text), text_(value) {}
    FormatArg(const std::string& value) : type_(Type::Text), text_(value) {}
    FormatArg(TimeSpan value) : type_(Type::Span), signed_(value.Ticks()) {}
    FormatArg(const DateTime& value) : type_(Type::Date), date_(&value) {}
    template <HasFormattedText T>
    FormatArg(const T& value)
        : type_(Type::Custom), custom_(&value), customText_([](const void* object, std::string_view format) {
              return std::string(static_cast<const T*>(object)->ToString(format));
          }) {}

    Type type() const { return type_; }
    // The value's text under a format (empty for the value's default text); FormatError when the
    // value cannot take the format. Texts and bools ignore the format.
    std::string ToString(std::string_view format) const;

private:
    Type type_;
    int64_t signed_ = 0;
    uint64_t unsigned_ = 0;
    double floating_ = 0;
    std::string_view text_;
    const DateTime* date_ = nullptr;
    const void* custom_ = nullptr;
    std::string (*customText_)(const void*, std::string_view) = nullptr;
};

}  // namespace engine
