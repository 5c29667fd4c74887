// Shift_JIS through glibc iconv "CP932"; each call opens its own converter, so any thread may use
// it.
#include "engine/base/ShiftJis.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace engine {
namespace {

// Bytes of the UTF-8 character at the front that iconv refused: the lead byte and the
// continuation bytes that follow it, at most as many as the lead announces.
size_t Utf8Length(std::string_view rest) {
    const auto lead = static_cast<unsigned char>(rest[0]);
    const size_t announced = lead >= 0xF0 && lead < 0xF8   ? 4
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xC0 && lead < 0xE0 ? 2
                                                           : 1;
    size_t length = 1;
    while (length < announced && length < rest.size() &&
           (static_cast<unsigned char>(rest[length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

// Bytes of the Shift_JIS character at the front: two after a lead byte, else one.
size_t ShiftJisLength(std::string_view rest) {
    const auto lead = static_cast<unsigned char>(rest[0]);
    const bool twoBytes = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
    return twoBytes && rest.size() >= 2 ? 2 : 1;
}

std::string Convert(std::string_view input, const char* to, const char* from,
                    size_t (*skip)(std::string_view)) {
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv has no converter from ") + from + " to " + to);
    std::string out;
    char buffer[1024];
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    while (true) {
        char* next = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(converter, inLeft ? &in : nullptr, &inLeft, &next, &outLeft);
        out.append(buffer, next - buffer);
        if (result != static_cast<size_t>(-1)) {
            if (inLeft == 0) break;
            continue;
        }
        if (errno == E2BIG) continue;
        // EILSEQ (no such character) or EINVAL (cut short at the end): one '?' per character.
        out += '?';
        const size_t length = skip(std::string_view(in, inLeft));
        in += length;
        inLeft -= length;
        if (inLeft == 0) {
            // Flush any shift state; CP932 has none, but the call is cheap.
            next = buffer;
            outLeft = sizeof buffer;
            iconv(converter, nullptr, nullptr, &next, &outLeft);
            out.append(buffer, next - buffer);
            break;
        }
    }
    iconv_close(converter);
    return out;
}

}  // namespace

std::string Utf8ToShiftJis(std::string_view utf8) { return Convert(utf8, "CP932", "UTF-8", Utf8Length); }

std::string ShiftJisToUtf8(std::string_view shiftJis) {
    return Convert(shiftJis, "UTF-8", "CP932", ShiftJisLength);
}

bool SurvivesShiftJis(std::string_view utf8) { return ShiftJisToUtf8(Utf8ToShiftJis(utf8)) == utf8; }

}  // namespace engine
