// Number texts as .NET writes them in the en-US culture: standard formats (D, X, F, N, E, G, R
// with an optional precision of up to two digits) and custom patterns ("0000", "#,0", "0.######",
// "0%", sections split by ';', quoted literals). Halves round away from zero on the decimal
// digits; a float keeps 7 and a double 15 significant digits before that rounding, so 2.675 in
// "F2" is 2.68. A format a value cannot take is FormatError.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

std::string FormatNumber(int32_t value, std::string_view format = {});
std::string FormatNumber(int64_t value, std::string_view format = {});
std::string FormatNumber(uint32_t value, std::string_view format = {});
std::string FormatNumber(uint64_t value, std::string_view format = {});
std::string FormatNumber(float value, std::string_view format = {});
std::string FormatNumber(double value, std::string_view format = {});

}  // namespace engine
