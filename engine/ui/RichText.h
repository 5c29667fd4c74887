// Rich-text markup of UI and world texts: colour tags (<color=#rrggbb> or #rrggbbaa, or a
// colour name ... </color>) nest; <b>, <i> and <size=n> tags are taken out. Text that is not a
// well-formed tag stays as it is, so a stray "<" is shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

struct TextRun {
    std::string text;  // UTF-8
    Color color;
};

class RichText {
public:
    // Runs of equal colour, markup removed; `base` colours text outside colour tags.
    static std::vector<TextRun> Parse(std::string_view text, Color base);
    // The text without its markup.
    static std::string StripTags(std::string_view text);
    // "#rgb", "#rrggbb", "#rrggbbaa" or a colour name ("red", "white", ...); false otherwise.
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine::ui
