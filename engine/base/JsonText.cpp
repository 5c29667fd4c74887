// Plain printable ASCII needs only '"' and '\\' escaped. The check and the search for those two
// read eight bytes at a time, so a 100 kB Base64 text is checked and copied in microseconds.
#include "engine/base/JsonText.h"

#include <cstdint>
#include <cstring>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr uint64_t kOnes = 0x0101010101010101u;
constexpr uint64_t kHighBits = 0x8080808080808080u;

// Nonzero when one of the eight bytes is below 0x20 or above 0x7e. Adding 1 carries into the
// next byte only from 0xff, whose own high bit is already set.
uint64_t OutsidePrintable(uint64_t bytes) {
    const uint64_t belowSpace = (bytes - 0x20 * kOnes) & ~bytes;
    const uint64_t deleteOrAbove = (bytes + kOnes) | bytes;
    return (belowSpace | deleteOrAbove) & kHighBits;
}

// Nonzero when one of the eight bytes is '"' or '\\' (a zero byte after the xor).
uint64_t QuoteOrBackslash(uint64_t bytes) {
    const uint64_t quote = bytes ^ ('"' * kOnes);
    const uint64_t backslash = bytes ^ ('\\' * kOnes);
    return (((quote - kOnes) & ~quote) | ((backslash - kOnes) & ~backslash)) & kHighBits;
}

// The place of the first '"' or '\\' at or after `from`, or the text's size.
size_t NextToEscape(std::string_view text, size_t from) {
    while (from < text.size()) {
        if (text.size() - from >= 8) {
            uint64_t bytes;
            std::memcpy(&bytes, text.data() + from, 8);
            if (!QuoteOrBackslash(bytes)) {
                from += 8;
                continue;
            }
        }
        if (text[from] == '"' || text[from] == '\\') return from;
        ++from;
    }
    return text.size();
}

}  // namespace

bool IsPrintableAscii(std::string_view text) {
    const char* at = text.data();
    const char* const end = at + text.size();
    for (; end - at >= 8; at += 8) {
        uint64_t bytes;
        std::memcpy(&bytes, at, 8);
        if (OutsidePrintable(bytes)) return false;
    }
    for (; at != end; ++at)
        if (static_cast<unsigned char>(*at) < 0x20 || static_cast<unsigned char>(*at) > 0x7e) return false;
    return true;
}

void AppendJsonString(std::string& out, std::string_view text, InvalidUtf8 handling) {
    if (!IsPrintableAscii(text)) {
        const auto handler = handling == InvalidUtf8::Replace ? nlohmann::json::error_handler_t::replace
                                                               : nlohmann::json::error_handler_t::strict;
        out += nlohmann::json(std::string(text)).dump(-1, ' ', false, handler);
        return;
    }
    out.reserve(out.size() + text.size() + 16);
    out += '"';
    size_t start = 0;
    for (size_t at = NextToEscape(text, 0); at < text.size(); at = NextToEscape(text, start)) {
        out.append(text, start, at - start);
        out += '\\';
        out += text[at];
        start = at + 1;
    }
    out.append(text, start);
    out += '"';
}

}  // namespace engine
