// Small pieces shared by the engine's pattern formatters (dates, durations, numbers): padded
// digits, runs of one pattern letter, and quoted or escaped literals.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::pattern {

inline void AppendPadded(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// How many times the letter at `at` repeats from there.
inline int RunLength(std::string_view format, size_t at) {
    size_t end = at;
    while (end < format.size() && format[end] == format[at]) ++end;
    return static_cast<int>(end - at);
}

// When `at` starts a literal ('...', "..." or \x), appends its text and returns the index after
// it; returns npos for an unclosed quote or a trailing backslash, and `at` for no literal.
inline size_t AppendLiteral(std::string& out, std::string_view format, size_t at) {
    const char c = format[at];
    if (c == '\'' || c == '"') {
        const size_t close = format.find(c, at + 1);
        if (close == std::string_view::npos) return std::string_view::npos;
        out.append(format.substr(at + 1, close - at - 1));
        return close + 1;
    }
    if (c == '\\') {
        if (at + 1 >= format.size()) return std::string_view::npos;
        out += format[at + 1];
        return at + 2;
    }
    return at;
}

}  // namespace engine::pattern
