// Base64 by hand: a table each way; the line-broken form is the one-line form cut up.
#include "engine/base/Base64.h"

#include <array>
#include <cstring>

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

// The two characters of every 12-bit value, side by side.
constexpr std::array<char, 2 * 4096> PairTableOf() {
    std::array<char, 2 * 4096> table{};
    for (int i = 0; i < 4096; ++i) {
        table[2 * i] = Alphabet[i >> 6];
        table[2 * i + 1] = Alphabet[i & 63];
    }
    return table;
}

constexpr auto PairTable = PairTableOf();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// The saved record (about 100 kB of Base64) is encoded on every save: the output is sized once
// and each pair of characters comes from one lookup of 12 input bits.
std::string Base64Encode(ByteView bytes) {
    std::string out((bytes.size() + 2) / 3 * 4, '\0');
    char* to = out.data();
    const uint8_t* from = bytes.data();
    const uint8_t* const wholeEnd = from + bytes.size() / 3 * 3;
    for (; from != wholeEnd; from += 3, to += 4) {
        const uint32_t n = uint32_t{from[0]} << 16 | uint32_t{from[1]} << 8 | from[2];
        std::memcpy(to, &PairTable[2 * (n >> 12)], 2);
        std::memcpy(to + 2, &PairTable[2 * (n & 0xfff)], 2);
    }
    const size_t rest = bytes.size() % 3;
    if (rest > 0) {
        const uint32_t n = uint32_t{from[0]} << 16 | (rest == 2 ? uint32_t{from[1]} << 8 : 0);
        to[0] = Alphabet[n >> 18];
        to[1] = Alphabet[n >> 12 & 63];
        to[2] = rest == 2 ? Alphabet[n >> 6 & 63] : '=';
        to[3] = '=';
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
