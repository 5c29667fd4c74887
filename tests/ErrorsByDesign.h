// Error lines the game writes on purpose in every run, which therefore fail no test: the
// publisher kit marks the end of its start-up with an error-level line.
#pragma once

#include <string_view>

namespace popshop::testing {

inline bool IsErrorByDesign(std::string_view message) {
    constexpr std::string_view kByDesign[] = {"[QuenlorSDKAdapter.cpp_Init]:android end"};
    for (std::string_view line : kByDesign)
        if (message.find(line) != std::string_view::npos) return true;
    return false;
}

}  // namespace popshop::testing
