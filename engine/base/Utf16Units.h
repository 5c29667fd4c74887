// Text lengths counted as the 16-bit units of UTF-16 (a character beyond the basic plane is two
// units), over the UTF-8 strings the engine keeps, so a text can be cut after n units without
// splitting a character.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Units of the UTF-16 form of `utf8` (a stray byte that is not valid UTF-8 counts as one).
int Utf16Length(std::string_view utf8);
// Bytes of `utf8` that hold its first `units` units; a cut that would fall inside a character
// (the middle of a surrogate pair) ends before that character.
std::size_t Utf8BytesOfUtf16Units(std::string_view utf8, int units);

}  // namespace engine
