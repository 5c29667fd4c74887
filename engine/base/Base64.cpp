// Base64 by hand: a small table each way; the line-broken form is the one-line form cut up.
#include "engine/base/Base64.h"

#include <array>

namespace engine {
namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> DecodeTable() {
    std::array<int8_t, 256> table{};
    table.fill(-1);
    for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(Alphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr auto Table = DecodeTable();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64Encode(ByteView bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t n = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
        out += Alphabet[n >> 18];
        out += Alphabet[n >> 12 & 63];
        out += Alphabet[n >> 6 & 63];
        out += Alphabet[n & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        const uint32_t n = bytes[i] << 16 | (rest == 2 ? bytes[i + 1] << 8 : 0);
        out += Alphabet[n >> 18];
        out += Alphabet[n >> 12 & 63];
        out += rest == 2 ? Alphabet[n >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Base64EncodeLines(ByteView bytes) {
    constexpr size_t LineLength = 76;
    const std::string line = Base64Encode(bytes);
    std::string out;
    out.reserve(line.size() + line.size() / LineLength * 2);
    for (size_t at = 0; at < line.size(); at += LineLength) {
        if (at > 0) out += "\r\n";
        out.append(line, at, LineLength);
    }
    return out;
}

Bytes Base64Decode(std::string_view text) {
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    uint32_t buffer = 0;
    int count = 0;    // characters in the current group of four
    int padding = 0;  // '=' seen; only whitespace and '=' may follow
    for (char c : text) {
        if (IsSpace(c)) continue;
        if (c == '=') {
            if (count < 2 || count + padding >= 4) throw DecodeError("Base64: misplaced padding");
            ++padding;
            continue;
        }
        const int value = Table[static_cast<uint8_t>(c)];
        if (value < 0) throw DecodeError("Base64: character outside the alphabet");
        if (padding) throw DecodeError("Base64: data after padding");
        buffer = buffer << 6 | static_cast<uint32_t>(value);
        if (++count == 4) {
            out.push_back(static_cast<uint8_t>(buffer >> 16));
            out.push_back(static_cast<uint8_t>(buffer >> 8));
            out.push_back(static_cast<uint8_t>(buffer));
            buffer = 0;
            count = 0;
        }
    }
    if (count == 1) throw DecodeError("Base64: truncated text");
    if (count == 2) out.push_back(static_cast<uint8_t>(buffer >> 4));
    if (count == 3) {
        out.push_back(static_cast<uint8_t>(buffer >> 10));
        out.push_back(static_cast<uint8_t>(buffer >> 2));
    }
    return out;
}

}  // namespace engine
