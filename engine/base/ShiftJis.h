// Shift_JIS (Windows code page 932) to and from UTF-8 through iconv. Characters the other side
// cannot hold (emoji and other pictographs on the way in, broken byte sequences on the way out)
// become '?', as the platform's replacement fallback writes them.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string Utf8ToShiftJis(std::string_view utf8);
std::string ShiftJisToUtf8(std::string_view shiftJis);
// True when the text comes back unchanged from Shift_JIS and back.
bool SurvivesShiftJis(std::string_view utf8);

}  // namespace engine
