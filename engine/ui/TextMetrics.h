// How wide characters and how tall lines are, for wrapping and preferred sizes. The renderer's
// font library plugs in the real font measures; until then (and in tests) a fixed estimate is
// used: narrow characters 0.55 of the font size, wide (kana, kanji, full-width) a whole font
// size, spaces 0.3, lines 1.15 font sizes.
#pragma once

namespace engine::ui {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float Advance(char32_t codepoint, int fontSize) const;
    virtual float LineHeight(int fontSize) const;

    static const TextMetrics& current();
    // Null restores the estimate. The measurer must outlive its use.
    static void SetCurrent(const TextMetrics* metrics);
    static bool IsWide(char32_t codepoint);
};

}  // namespace engine::ui
