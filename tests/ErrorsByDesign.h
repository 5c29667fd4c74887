// Error lines the publisher kit writes on purpose, which therefore fail no test: the end of its
// start-up (every run) and the opening of its 24-hour window (the first ad of an installation).
#pragma once

#include <string_view>

namespace popshop::testing {

inline bool IsErrorByDesign(std::string_view message) {
    constexpr std::string_view kByDesign[] = {"[QuenlorSDKAdapter.cpp_Init]:android end",
                                              "[QLTimeManager.cpp_Hour24EndTime]:Hour24EndTime 未初始化"};
    for (std::string_view line : kByDesign)
        if (message.find(line) != std::string_view::npos) return true;
    return false;
}

}  // namespace popshop::testing
