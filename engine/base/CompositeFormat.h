// The composite formatter of the game's texts: "{index[,alignment][:format]}" items with "{{" and
// "}}" escapes, as .NET's string.Format reads them, in the fixed en-US culture. Format strings may
// come from localisation tables: a malformed one, an index past the arguments or a format an
// argument cannot take throws FormatError, and the text is never handed to printf.
//
//   Format("{0:D2}:{1:D2}", minutes, seconds)    Format("{0,-8}|{1:#,0}", name, coins)
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/FormatArg.h"
#include "engine/base/FormatError.h"

namespace engine {

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(format, list);
}

}  // namespace engine
