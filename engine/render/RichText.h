// Rich-text colour tags in texts: "<color=#rrggbbaa>…</color>" (also #rrggbb and a few colour
// names), nested. A tag that is not understood, or a closing tag with nothing open, stays in the
// text as written, so a stray '<' never eats part of a message.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::render {

struct TextRun {
    std::u32string text;
    Color color;
};

struct RichChar {
    char32_t c;
    Color color;
};

// The characters of UTF-8 text with their colours, into `out` (its storage reused). With
// `richText` off the tags are plain text. Invalid UTF-8 bytes read as U+FFFD.
void DecodeRichText(std::string_view utf8, Color baseColor, bool richText, std::vector<RichChar>& out);
// Splits UTF-8 text into runs of one colour each. With `richText` off the tags are plain text.
// Invalid UTF-8 bytes read as U+FFFD.
std::vector<TextRun> ParseRichText(std::string_view utf8, Color baseColor, bool richText = true);

// "#rgb", "#rrggbb", "#rrggbbaa" or a colour name ("red", "white", ...); false when not one.
bool ParseHtmlColor(std::string_view text, Color& out);

std::u32string DecodeUtf8(std::string_view utf8);
// The text without its rich-text tags (what a player reads).
std::string StripRichText(std::string_view utf8);

}  // namespace engine::render
