// Rich text: colour-tag runs.
#include "engine/ui/RichText.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine::ui {

namespace {

// Splits marked-up text into runs of a single colour and drops the tags it recognises. Parse walks
// the text, asks ReadTag about each '<' and keeps a stack of colours whose top applies to the text
// being gathered; ParseColor and Hex decode the colour values. Bold, italic, size and material
// tags that are recognised vanish without effect, while anything else in angle brackets stays as
// text.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

struct Tag {
    enum Kind { ColorOpen, ColorClose, Other } kind = Other;
    Color color;
    std::size_t length = 0;  // characters of the whole tag
};

// A recognised tag starting at text[at] == '<', or length 0.
Tag ReadTag(std::string_view text, std::size_t at) {
    auto close = text.find('>', at);
    if (close == std::string_view::npos) return {};
    std::string_view body = text.substr(at + 1, close - at - 1);
    Tag tag;
    // Counts both brackets: for "<b>" at 0 the close is at 2, so the length is 3.
    tag.length = close - at + 1;
    if (body == "/color") {
        tag.kind = Tag::ColorClose;
        return tag;
    }
    if (body.starts_with("color=")) {
        std::string_view value = body.substr(6);
        // Quotes are removed only as a matching pair. The size check keeps a lone quote from
        // counting as both ends.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        // An unreadable colour makes the whole tag plain text, so no colour is pushed.
        if (!RichText::ParseColor(value, tag.color)) return {};
        tag.kind = Tag::ColorOpen;
        return tag;
    }
    static constexpr std::array<std::string_view, 6> plain{"b", "/b", "i", "/i", "/size", "/material"};
    for (auto p : plain)
        if (body == p) return tag;
    if (body.starts_with("size=") && body.size() > 5) return tag;
    return {};
}

}  // namespace

bool RichText::ParseColor(std::string_view v, Color& out) {
    static const std::pair<std::string_view, Color> names[] = {
        {"black", Color::black()}, {"white", Color::white()},  {"red", Color::red()},
        {"green", {0.f, 0.5f, 0.f, 1.f}}, {"blue", Color::blue()}, {"yellow", {1.f, 1.f, 0.f, 1.f}},
        {"grey", {0.5f, 0.5f, 0.5f, 1.f}}, {"orange", {1.f, 0.647f, 0.f, 1.f}}, {"cyan", {0.f, 1.f, 1.f, 1.f}},
        {"magenta", {1.f, 0.f, 1.f, 1.f}},
    };
    // Names must match exactly in lower case, whereas hex digits may be in either case.
    for (auto& [name, c] : names)
        if (v == name) {
            out = c;
            return true;
        }
    if (v.empty() || v.front() != '#') return false;
    v.remove_prefix(1);
    if (v.size() != 3 && v.size() != 4 && v.size() != 6 && v.size() != 8) return false;
    // Alpha starts at 1, so the 3- and 6-digit forms are opaque.
    std::array<float, 4> channel{1.f, 1.f, 1.f, 1.f};
    bool shortForm = v.size() <= 4;
    std::size_t count = shortForm ? v.size() : v.size() / 2;
    for (std::size_t i = 0; i < count; ++i) {
        int value;
        if (shortForm) {
            int h = Hex(v[i]);
            if (h < 0) return false;
            // Multiplying by 17 doubles the digit: 8 becomes 136, the same as "88", and f becomes
            // 255.
            value = h * 17;
        } else {
            int hi = Hex(v[2 * i]), lo = Hex(v[2 * i + 1]);
            if (hi < 0 || lo < 0) return false;
            value = hi * 16 + lo;
        }
        channel[i] = static_cast<float>(value) / 255.f;
    }
    out = {channel[0], channel[1], channel[2], channel[3]};
    return true;
}

std::vector<TextRun> RichText::Parse(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    // The base colour at the bottom is never popped, so back() is valid throughout.
    std::vector<Color> stack{base};
    std::string current;
    auto flush = [&] {
        if (!current.empty()) runs.push_back({std::move(current), stack.back()});
        current.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            Tag tag = ReadTag(text, i);
            if (tag.length > 0) {
                if (tag.kind == Tag::ColorOpen) {
                    // Text gathered so far belongs to the colour before the tag, so it is flushed
                    // before the stack changes. "a<color=red>b</color>c" gives a in the base
                    // colour, b in red and c in the base colour.
                    flush();
                    stack.push_back(tag.color);
                } else if (tag.kind == Tag::ColorClose && stack.size() > 1) {
                    flush();
                    stack.pop_back();
                }
                // A surplus closing colour tag is skipped here too, without touching the stack.
                i += tag.length;
                continue;
            }
        }
        current += text[i++];
    }
    flush();
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    // The colour passed in does not matter, as only the text is joined. Tags that Parse leaves as
    // text remain in the result.
    for (auto& run : Parse(text, Color::white())) out += run.text;
    return out;
}

}  // namespace engine::ui
