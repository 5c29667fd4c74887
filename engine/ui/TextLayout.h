// Breaks a text into lines: at line feeds, and (when wrapping) before a word that no longer
// fits the width; a word wider than the whole width, and text without spaces such as Japanese,
// breaks between characters. Colours come from the rich-text runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0.f;
    std::string plain() const;
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float width = 0.f;   // of the widest line
    float height = 0.f;  // lines x line height x spacing
};

struct TextLayoutSettings {
    int fontSize = 14;
    float lineSpacing = 1.f;
    bool richText = true;
    bool wrap = true;
    float width = 0.f;  // used when wrapping
    Color color = Color::white();
};

TextLayoutResult LayoutText(std::string_view text, const TextLayoutSettings& settings);

}  // namespace engine::ui
