// Text layout: runs, code points and line breaking.
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/TextMetrics.h"

namespace engine::ui {

namespace {

// Flattens the coloured runs into one glyph array, chooses line ends as indices into it, and turns
// each slice back into runs. Advances are measured once, in Decode, so the wrap test and the final
// line widths add up the same numbers. Line feeds stay in the array as zero-width glyphs until
// LayoutText cuts there and steps over them.
struct Glyph {
    char32_t cp;
    std::string bytes;
    Color color;
    float advance;
};

std::vector<Glyph> Decode(const std::vector<TextRun>& runs, int fontSize) {
    const TextMetrics& metrics = TextMetrics::current();
    std::vector<Glyph> glyphs;
    for (auto& run : runs) {
        const std::string& s = run.text;
        for (std::size_t i = 0; i < s.size();) {
            unsigned char c = static_cast<unsigned char>(s[i]);
            // The lead byte gives the length; a stray or cut-off byte counts as one glyph, so the
            // loop still moves on. For E3 81 82, n is 3 and the mask leaves 3; two shifts by six
            // bits give 0x3042.
            std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
            if (i + n > s.size()) n = 1;
            char32_t cp = n == 1 ? c : static_cast<char32_t>(c & (0xFF >> (n + 1)));
            for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
            glyphs.push_back({cp, s.substr(i, n), run.color, cp == U'\n' ? 0.f : metrics.Advance(cp, fontSize)});
            i += n;
        }
    }
    return glyphs;
}

TextLine MakeLine(const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t end) {
    // Trailing spaces of a wrapped line take no room.
    while (end > begin && glyphs[end - 1].cp == U' ') --end;
    TextLine line;
    for (std::size_t i = begin; i < end; ++i) {
        const Glyph& g = glyphs[i];
        // A new run starts only where the colour changes, so neighbouring source runs of one
        // colour merge.
        if (line.runs.empty() || !(line.runs.back().color == g.color)) line.runs.push_back({{}, g.color});
        line.runs.back().text += g.bytes;
        line.width += g.advance;
    }
    return line;
}

}  // namespace

std::string TextLine::plain() const {
    std::string s;
    for (auto& r : runs) s += r.text;
    return s;
}

TextLayoutResult LayoutText(std::string_view text, const TextLayoutSettings& settings) {
    std::vector<TextRun> runs = settings.richText ? RichText::Parse(text, settings.color)
                                                  : std::vector<TextRun>{{std::string(text), settings.color}};
    std::vector<Glyph> glyphs = Decode(runs, settings.fontSize);
    TextLayoutResult result;

    std::size_t lineStart = 0;
    float lineWidth = 0.f;
    std::size_t lastBreak = std::string::npos;  // index after the last space in this line
    auto emit = [&](std::size_t end) {
        result.lines.push_back(MakeLine(glyphs, lineStart, end));
        lineStart = end;
        lineWidth = 0.f;
        lastBreak = std::string::npos;
    };
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        if (g.cp == U'\n') {
            emit(i);
            lineStart = i + 1;
            continue;
        }
        // The i > lineStart test keeps at least one glyph on a line, even at width 0. A space
        // never overflows, because MakeLine drops it at the line's end.
        bool overflows = settings.wrap && lineWidth + g.advance > settings.width && i > lineStart && g.cp != U' ';
        if (overflows) {
            bool wideBreak = TextMetrics::IsWide(g.cp) || TextMetrics::IsWide(glyphs[i - 1].cp);
            // With the estimate at size 10 and width 30, "ab cde" reaches 30.5 at the e. lastBreak
            // is 3, so "ab" is emitted, and c and d carry 11 over to the next line.
            std::size_t at = (lastBreak != std::string::npos && !wideBreak) ? lastBreak : i;
            emit(at);
            while (lineStart < glyphs.size() && glyphs[lineStart].cp == U' ') ++lineStart;
            for (std::size_t k = lineStart; k < i; ++k) lineWidth += glyphs[k].advance;
        }
        lineWidth += g.advance;
        if (g.cp == U' ') lastBreak = i + 1;
    }
    // Empty text still gives one line, and "a\n" gives two, the second empty.
    if (lineStart < glyphs.size() || result.lines.empty() || (!glyphs.empty() && glyphs.back().cp == U'\n'))
        emit(glyphs.size());

    const float lineHeight = TextMetrics::current().LineHeight(settings.fontSize) * settings.lineSpacing;
    for (auto& line : result.lines) result.width = std::max(result.width, line.width);
    result.height = lineHeight * static_cast<float>(result.lines.size());
    return result;
}

}  // namespace engine::ui
