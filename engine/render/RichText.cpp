// Rich-text tag parsing and UTF-8 decoding.
#include "engine/render/RichText.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine::render {

namespace {

// Turns UTF-8 text with colour tags into coloured characters, runs of one colour, or plain text.
// DecodeRichText does the scan: at a '<' it asks ReadTag for a tag and keeps the open colours on a
// stack, and otherwise it takes one character through DecodeNext. ParseRichText groups that result
// into runs, and StripRichText joins the runs back into UTF-8. ReadTag leaves colour values to
// ParseHtmlColor, which also works alone.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The lead byte carries the sequence length and the top bits, and each following byte carries six
// more. U+00E9 takes the second branch and becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string EncodeUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

// The tag at `text[pos]` ('<'): its length and what it does, or 0 when it is not a colour tag.
struct Tag {
    // Stays 0 in a default Tag, which is how ReadTag reports that the '<' is ordinary text.
    std::size_t length = 0;
    bool closing = false;
    Color color;
};

Tag ReadTag(std::string_view text, std::size_t pos) {
    std::size_t end = text.find('>', pos);
    if (end == std::string_view::npos) return {};
    std::string_view body = text.substr(pos + 1, end - pos - 1);
    // Tags are plain ASCII, so a '<' followed much later by an unrelated '>' is turned down here
    // if other characters lie between.
    for (char c : body)
        if (static_cast<unsigned char>(c) > 0x7F) return {};
    Tag tag;
    tag.length = end - pos + 1;
    if (body == "/color") {
        tag.closing = true;
        return tag;
    }
    constexpr std::string_view open = "color=";
    // A body shorter than "color=" compares unequal rather than throwing, since the start position
    // is 0.
    if (body.compare(0, open.size(), open) != 0) return {};
    std::string_view value = body.substr(open.size());
    // Strips one matching pair of quotes, so "red" in quotes reads as red. The size check keeps a
    // lone quote from counting as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (!ParseHtmlColor(value, tag.color)) return {};
    return tag;
}

}  // namespace

bool ParseHtmlColor(std::string_view text, Color& out) {
    static constexpr std::array<std::pair<std::string_view, Color>, 12> names{{
        {"black", {0, 0, 0, 1}},       {"white", {1, 1, 1, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},    {"lime", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},      {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.647f, 0, 1}},
    }};
    if (text.empty()) return false;
    // Names match exactly, in lower case only; out is left untouched when nothing matches.
    if (text.front() != '#') {
        for (auto& [name, color] : names)
            if (name == text) {
                out = color;
                return true;
            }
        return false;
    }
    text.remove_prefix(1);
    std::array<int, 8> digits{};
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((digits[i] = HexDigit(text[i])) < 0) return false;
    // A short-form digit stands for itself doubled: 8 gives 8 * 17 = 136, the same as 88. In the
    // long form 80 gives 8 * 16 + 0 = 128, about 0.502.
    auto channel = [&](std::size_t i) {
        if (text.size() <= 4) return digits[i] * 17 / 255.f;
        return (digits[2 * i] * 16 + digits[2 * i + 1]) / 255.f;
    };
    // Three or six digits give three channels and an opaque colour; four or eight add alpha.
    std::size_t channels = text.size() <= 4 ? text.size() : text.size() / 2;
    out = {channel(0), channel(1), channel(2), channels == 4 ? channel(3) : 1.f};
    return true;
}

namespace {
// The character starting at utf8[i], moving i past it; U+FFFD for a byte that starts none.
char32_t DecodeNext(std::string_view utf8, std::size_t& i) {
    auto b = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t c = b;
    if (b >= 0x80) {
        if ((b >> 5) == 6) extra = 1, c = b & 0x1F;
        else if ((b >> 4) == 14) extra = 2, c = b & 0x0F;
        else if ((b >> 3) == 30) extra = 3, c = b & 0x07;
        else extra = -1;
    }
    // The whole sequence must fit in the text before its following bytes are read. An extra of -1
    // fails first, so it never reaches the addition.
    bool ok = extra >= 0 && i + extra < utf8.size();
    for (int k = 1; ok && k <= extra; ++k) {
        auto next = static_cast<unsigned char>(utf8[i + k]);
        if ((next & 0xC0) != 0x80) ok = false;
        c = (c << 6) | (next & 0x3F);
    }
    // Only one byte is skipped, so a valid character right after a broken sequence is still found.
    // E2 82 at the end of the text gives two U+FFFD, one for each byte.
    if (!ok) {
        ++i;
        return U'\uFFFD';
    }
    i += extra + 1;
    return c;
}
}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) out += DecodeNext(utf8, i);
    return out;
}

void DecodeRichText(std::string_view utf8, Color baseColor, bool richText, std::vector<RichChar>& out) {
    out.clear();
    thread_local std::vector<Color> stack;  // kept between calls: decoding allocates nothing
    // The base colour sits at the bottom and is never popped, so back() is valid throughout the
    // loop.
    stack.assign(1, baseColor);
    for (std::size_t i = 0; i < utf8.size();) {
        if (richText && utf8[i] == '<') {
            Tag tag = ReadTag(utf8, i);
            // With only the base colour left, a closing tag falls through and its '<' is added as
            // a character; the rest of the tag then follows as text.
            if (tag.length > 0 && (!tag.closing || stack.size() > 1)) {
                if (tag.closing)
                    stack.pop_back();
                else
                    stack.push_back(tag.color);
                i += tag.length;
                continue;
            }
        }
        out.push_back({DecodeNext(utf8, i), stack.back()});
    }
}

std::vector<TextRun> ParseRichText(std::string_view utf8, Color baseColor, bool richText) {
    std::vector<RichChar> chars;
    DecodeRichText(utf8, baseColor, richText, chars);
    std::vector<TextRun> runs;
    for (const RichChar& rc : chars) {
        // Runs split on a change of colour, not on tags: an empty pair of tags between a and b
        // still gives the single run ab.
        if (runs.empty() || !(runs.back().color == rc.color)) runs.push_back({{}, rc.color});
        runs.back().text += rc.c;
    }
    return runs;
}

std::string StripRichText(std::string_view utf8) {
    std::string out;
    // The base colour is arbitrary here, as only the text of the runs is kept. Invalid input bytes
    // come out as an encoded U+FFFD.
    for (const TextRun& run : ParseRichText(utf8, Color::white())) out += EncodeUtf8(run.text);
    return out;
}

}  // namespace engine::render
