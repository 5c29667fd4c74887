// Text layout (line breaking, alignment) and rasterising glyph by glyph from the atlases.
#include "engine/render/TextRasterizer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RichText.h"

namespace engine::render {

namespace {

// Turns rich text into placed glyphs and, on request, into a picture. LayoutText decodes the text
// into items with a colour, face and advance, BreakLines cuts them into index ranges, and the
// glyphs are placed line by line in the box. MeasureText and RasterizeText run that same layout,
// the latter copying glyph coverage from the atlas pages. The working buffers are per thread and
// refilled by each layout; results go into the caller's TextLayout.
struct Item {
    char32_t c;
    Color color;
    GlyphAtlas* atlas;  // null for a line break
    const AtlasGlyph* glyph;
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

// Greedy wrapping: items are added until a visible one would overflow, then the line is cut at its
// latest break. With advances of 10 and maxWidth 40, "ab cd" fits up to c at exactly 40; d would
// make 50, so the cut falls after the space, the first line measures 20 and c is carried over.
void BreakLines(const std::vector<Item>& items, float maxWidth, bool wrap, std::vector<Line>& lines) {
    lines.clear();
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
        // A space does not trigger a wrap, so spaces may hang past the edge. The i > begin test
        // lets an item wider than maxWidth stand on a line instead of cutting an empty one.
        if (wrap && maxWidth > 0.f && !IsSpace(item.c) && width + item.advance > maxWidth && i > begin) {
            std::size_t cut = lastBreak > begin ? lastBreak : i;
            lines.push_back({begin, cut, widthOf(begin, cut)});
            begin = cut;
            while (begin < items.size() && IsSpace(items[begin].c)) ++begin;
            // Items from the cut up to i move to the new line, so their width is summed again. The
            // cut was at the latest break, so no break is left among them.
            width = 0.f;
            for (std::size_t k = begin; k < i; ++k) width += items[k].advance;
            lastBreak = 0;
        }
        width += item.advance;
        if (IsSpace(item.c) || IsCjk(item.c)) lastBreak = i + 1;
        if (i + 1 < items.size() && IsCjk(items[i + 1].c)) lastBreak = i + 1;
    }
    // Runs for an empty text too, which gives one line of width 0; a final line break likewise
    // leaves an empty last line.
    lines.push_back({begin, items.size(), widthOf(begin, items.size())});
}

float AlignOffset(float room, int column) { return column == 0 ? 0.f : column == 1 ? room / 2.f : room; }


std::uint64_t layoutCount = 0;

}  // namespace

std::uint64_t TextLayoutCount() { return layoutCount; }

TextLayout LayoutText(std::string_view utf8, const TextSettings& settings) {
    TextLayout layout;
    LayoutText(utf8, settings, layout);
    return layout;
}

void LayoutText(std::string_view utf8, const TextSettings& settings, TextLayout& layout) {
    ++layoutCount;
    FontFace wanted = settings.fontStyle == FontStyle::Bold ? FontFace::Bold : FontFace::Regular;
    FontLibrary::Chooser faces(FontLibrary::Instance(), wanted, std::max(1, settings.fontSize));

    thread_local std::vector<Item> items;  // kept between calls: a layout allocates nothing
    items.clear();
    thread_local std::vector<RichChar> chars;
    DecodeRichText(utf8, settings.color, settings.richText, chars);
    for (const RichChar& rc : chars) {
        // Dropped so that CR LF counts as one line break.
        if (rc.c == U'\r') continue;
        Item& item = items.emplace_back();
        item.c = rc.c;
        item.color = rc.color;
        const FontLibrary::Chooser::Choice face = rc.c == U'\n' ? FontLibrary::Chooser::Choice{} : faces.For(rc.c);
        item.atlas = face.atlas;
        item.glyph = face.glyph;
        item.advance = item.glyph ? static_cast<float>(item.glyph->advance) : 0.f;
    }

    const GlyphAtlas* lineFace = faces.wanted();
    float lineHeight = static_cast<float>(lineFace ? lineFace->lineSkip() : 0) * settings.lineSpacing;
    // Without a line face the height is 0, so the font size stands in: size 14 with spacing 1.5
    // gives 21.
    if (lineHeight <= 0.f) lineHeight = static_cast<float>(std::max(1, settings.fontSize)) * settings.lineSpacing;
    float baseline = static_cast<float>(lineFace ? lineFace->ascent() : 0);

    thread_local std::vector<Line> lines;
    BreakLines(items, settings.box.x, settings.wrap, lines);
    layout.glyphs.clear();
    layout.lineCount = static_cast<int>(lines.size());
    float widest = 0.f;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    float textHeight = lineHeight * static_cast<float>(lines.size());
    layout.preferredSize = {widest, textHeight};
    // A growing box of 100 becomes 121 for a text of 120.3 but stays 100 for one of 80.
    auto side = [](float box, float text, bool grow) {
        if (box <= 0.f) return text;
        return grow ? std::max(box, std::ceil(text)) : box;
    };
    layout.size = {side(settings.box.x, widest, settings.growWidth), side(settings.box.y, textHeight, settings.growHeight)};

    // Relies on TextAnchor listing its values row by row, three to a row: LowerCenter is 7, so
    // column 1 and row 2.
    int column = static_cast<int>(settings.alignment) % 3, row = static_cast<int>(settings.alignment) / 3;
    float top = AlignOffset(layout.size.y - textHeight, row);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        // Each line is aligned by its own width. Its trailing spaces are still placed as glyphs,
        // but beyond that width, so they do not shift the visible text.
        float x = AlignOffset(layout.size.x - line.width, column);
        float y = top + lineHeight * static_cast<float>(l);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Item& item = items[i];
            if (!item.atlas) continue;
            // Faces differ in ascent; every glyph sits on the line font's baseline.
            float glyphTop = y + baseline - static_cast<float>(item.atlas->ascent());
            PlacedGlyph& placed = layout.glyphs.emplace_back();
            placed.character = item.c;
            placed.font = item.atlas->font();
            placed.x = x;
            placed.y = glyphTop;
            placed.color = item.color;
            placed.atlas = item.atlas;
            placed.glyph = item.glyph;
            x += item.advance;
        }
    }
}

Vector2 MeasureText(std::string_view utf8, const TextSettings& settings) {
    return LayoutText(utf8, settings).preferredSize;
}

PixelRect PictureBounds(const TextLayout& layout) {
    // A runaway box (a huge rectangle, a text of thousands of lines) is cut to a texture size
    // every backend can hold rather than exhausting memory.
    constexpr float kLargest = 4096.f;
    return {0, 0, static_cast<int>(std::ceil(std::clamp(layout.size.x, 0.f, kLargest))),
            static_cast<int>(std::ceil(std::clamp(layout.size.y, 0.f, kLargest)))};
}

Image RasterizeText(std::string_view utf8, const TextSettings& settings) {
    TextLayout layout = LayoutText(utf8, settings);
    const PixelRect bounds = PictureBounds(layout);
    Image image(bounds.width, bounds.height);
    for (const PlacedGlyph& placed : layout.glyphs) {
        if (!placed.glyph->page) continue;
        const Image& page = placed.glyph->page->pixels();
        const PixelRect ink = InkRect(placed);
        const PixelRect drawn = Intersect(ink, bounds);
        const Rgba8 color = ToRgba8(placed.color);
        for (int y = drawn.y; y < drawn.y + drawn.height; ++y)
            for (int x = drawn.x; x < drawn.x + drawn.width; ++x) {
                // Stepping back by ink.x keeps the source aligned when the left edge is cut: with
                // ink.x -2 and rect.x 50, picture column 0 reads page column 52.
                std::uint8_t coverage = page.at(placed.glyph->rect.x + x - ink.x, placed.glyph->rect.y + y - ink.y).a;
                if (coverage) BlendOver(image.at(x, y), {color.r, color.g, color.b, MulByte(color.a, coverage)});
            }
    }
    return image;
}

}  // namespace engine::render
