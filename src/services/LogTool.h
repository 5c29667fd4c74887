// The publisher layer's logger: lines "[File.cpp_Member]:message" (the caller's file name and bare
// member name come from std::source_location), optionally wrapped in a rich-text colour. Silent
// until Init switches it on; the publisher root does that at every start.
#pragma once

#include <array>
#include <string>
#include <string_view>
#if __has_include(<source_location>)
#include <source_location>
#endif

namespace popshop {

#if defined(__cpp_lib_source_location)
using CallerLocation = std::source_location;
#else
// Where std::source_location is missing (clang 14 over this standard library, the fuzz builds):
// the same two facts from the compiler's builtins.
struct CallerLocation {
    static constexpr CallerLocation current(const char* file = __builtin_FILE(),
                                            const char* function = __builtin_FUNCTION()) {
        return {file, function};
    }
    constexpr const char* file_name() const { return file_; }
    constexpr const char* function_name() const { return function_; }
    const char* file_;
    const char* function_;
};
#endif

class LogTool {
public:
    enum class Color { none = 0, red = 1, yellow = 2, green = 3, blue = 4, lightblue = 5, purple = 6, silver = 7 };

    static inline bool logFlg = false;
    // Format strings by colour; the ninth is "{0}" again and no colour picks it.
    static const std::array<std::string, 9> m_colorS;

    // Sets the flag and switches the engine's whole log output on or off with it.
    static void Init(bool flag);

    static void DebugLog(std::string_view message, Color color = Color::none,
                         CallerLocation caller = CallerLocation::current());
    static void Error(std::string_view message, CallerLocation caller = CallerLocation::current());
    // The same with the caller named by hand; an empty file gives the line "Error!!! [_member]:...".
    static void Error(std::string_view message, std::string_view callerFile, std::string_view callerMember);

    // "[" + file name + "_" + member + "]:" + message, for a full source path and member signature.
    static std::string Line(std::string_view message, std::string_view callerFile, std::string_view callerMember);
    // The bare member name of a signature: "Init" from "void popshop::QuenlorAdManager::Init()".
    static std::string BareMemberName(std::string_view signature);
};

}  // namespace popshop
