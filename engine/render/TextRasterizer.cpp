// Text layout (line breaking, alignment) and rasterising glyph by glyph.
#include "engine/render/TextRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RichText.h"

namespace engine::render {

namespace {

struct Item {
    char32_t c;
    Color color;
    TTF_Font* font;
    float advance;
};

// Kana, kanji, full-width forms and CJK punctuation: a line may break before or after them.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

struct Line {
    std::size_t begin, end;  // items [begin, end), trailing spaces excluded from the width
    float width;
};

std::vector<Line> BreakLines(const std::vector<Item>& items, float maxWidth, bool wrap) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    float width = 0.f;
    std::size_t lastBreak = 0;  // index after which a break may go (0: none in this line)
    auto widthOf = [&](std::size_t b, std::size_t e) {
        while (e > b && IsSpace(items[e - 1].c)) --e;
        float w = 0.f;
        for (std::size_t i = b; i < e; ++i) w += items[i].advance;
        return w;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.c == U'\n') {
            lines.push_back({begin, i, widthOf(begin, i)});
            begin = i + 1, width = 0.f, lastBreak = 0;
            continue;
        }
        if (wrap && maxWidth > 0.f && !IsSpace(item.c) && width + item.advance > maxWidth && i > begin) {
            std::size_t cut = lastBreak > begin ? lastBreak : i;
            lines.push_back({begin, cut, widthOf(begin, cut)});
            begin = cut;
            while (begin < items.size() && IsSpace(items[begin].c)) ++begin;
            width = 0.f;
            for (std::size_t k = begin; k < i; ++k) width += items[k].advance;
            lastBreak = 0;
        }
        width += item.advance;
        if (IsSpace(item.c) || IsCjk(item.c)) lastBreak = i + 1;
        if (i + 1 < items.size() && IsCjk(items[i + 1].c)) lastBreak = i + 1;
    }
    lines.push_back({begin, items.size(), widthOf(begin, items.size())});
    return lines;
}

float AlignOffset(float room, int column) { return column == 0 ? 0.f : column == 1 ? room / 2.f : room; }

}  // namespace

TextLayout LayoutText(std::string_view utf8, const TextSettings& settings) {
    FontLibrary& fonts = FontLibrary::Instance();
    FontFace wanted = settings.fontStyle == FontStyle::Bold ? FontFace::Bold : FontFace::Regular;
    int size = std::max(1, settings.fontSize);

    std::vector<Item> items;
    for (const TextRun& run : ParseRichText(utf8, settings.color, settings.richText))
        for (char32_t c : run.text) {
            if (c == U'\r') continue;
            TTF_Font* font = c == U'\n' ? nullptr : fonts.FaceFor(c, wanted, size);
            float advance = font ? static_cast<float>(fonts.Glyph(font, c).advance) : 0.f;
            items.push_back({c, run.color, font, advance});
        }

    TTF_Font* lineFont = fonts.Face(wanted, size);
    float lineHeight = static_cast<float>(fonts.LineSkip(lineFont)) * settings.lineSpacing;
    if (lineHeight <= 0.f) lineHeight = static_cast<float>(size) * settings.lineSpacing;
    float baseline = static_cast<float>(fonts.Ascent(lineFont));

    std::vector<Line> lines = BreakLines(items, settings.box.x, settings.wrap);
    TextLayout layout;
    layout.lineCount = static_cast<int>(lines.size());
    float widest = 0.f;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    float textHeight = lineHeight * static_cast<float>(lines.size());
    layout.preferredSize = {widest, textHeight};
    layout.size = {settings.box.x > 0.f ? settings.box.x : widest, settings.box.y > 0.f ? settings.box.y : textHeight};

    int column = static_cast<int>(settings.alignment) % 3, row = static_cast<int>(settings.alignment) / 3;
    float top = AlignOffset(layout.size.y - textHeight, row);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float x = AlignOffset(layout.size.x - line.width, column);
        float y = top + lineHeight * static_cast<float>(l);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Item& item = items[i];
            if (!item.font) continue;
            // Faces differ in ascent; every glyph sits on the line font's baseline.
            float glyphTop = y + baseline - static_cast<float>(fonts.Ascent(item.font));
            layout.glyphs.push_back({item.c, item.font, x, glyphTop, item.color});
            x += item.advance;
        }
    }
    return layout;
}

Vector2 MeasureText(std::string_view utf8, const TextSettings& settings) {
    return LayoutText(utf8, settings).preferredSize;
}

Image RasterizeText(std::string_view utf8, const TextSettings& settings) {
    TextLayout layout = LayoutText(utf8, settings);
    FontLibrary& fonts = FontLibrary::Instance();
    // A runaway box (a huge rectangle, a text of thousands of lines) is cut to a texture size
    // every backend can hold rather than exhausting memory.
    constexpr float kLargest = 4096.f;
    Image image(static_cast<int>(std::ceil(std::clamp(layout.size.x, 0.f, kLargest))),
                static_cast<int>(std::ceil(std::clamp(layout.size.y, 0.f, kLargest))));
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const GlyphImage& picture = fonts.Glyph(glyph.font, glyph.character);
        int ox = static_cast<int>(std::lround(glyph.x)), oy = static_cast<int>(std::lround(glyph.y));
        for (int y = 0; y < picture.image.height(); ++y)
            for (int x = 0; x < picture.image.width(); ++x) {
                std::uint8_t coverage = picture.image.at(x, y).a;
                if (coverage) image.Blend(ox + x, oy + y, glyph.color, coverage / 255.f);
            }
    }
    return image;
}

}  // namespace engine::render
