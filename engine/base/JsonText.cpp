// Plain printable ASCII needs only '"' and '\\' escaped. The checks read eight bytes at a time, so a
// 100 kB Base64 text is checked and copied in some microseconds.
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

bool IsValidUtf8(std::string_view text) {
    if (IsPrintableAscii(text)) return true;
    try {
        (void)nlohmann::json(std::string(text)).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

// One pass: whole words of plain characters are skipped, quotes and backslashes are escaped in
// place, and the first character outside printable ASCII hands the text to the library.
void AppendJsonString(std::string& out, std::string_view text, InvalidUtf8 handling) {
    const size_t start = out.size();
    out.reserve(start + text.size() + 16);
    out += '"';
    size_t copied = 0;  // text before this place is in `out`
    for (size_t at = 0; at < text.size(); ++at) {
        if (text.size() - at >= 8) {
            uint64_t bytes;
            std::memcpy(&bytes, text.data() + at, 8);
            if (!(OutsidePrintable(bytes) | QuoteOrBackslash(bytes))) {
                at += 7;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(text[at]);
        if (c < 0x20 || c > 0x7e) {
            out.resize(start);
            const auto handler = handling == InvalidUtf8::Replace ? nlohmann::json::error_handler_t::replace
                                                                   : nlohmann::json::error_handler_t::strict;
            out += nlohmann::json(std::string(text)).dump(-1, ' ', false, handler);
            return;
        }
        if (c == '"' || c == '\\') {
            out.append(text, copied, at - copied);
            out += '\\';
            copied = at;  // the character itself goes out with the next piece
        }
    }
    out.append(text, copied);
    out += '"';
}

}  // namespace engine
