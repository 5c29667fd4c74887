// Lays out texts: UTF-8 with rich-text colour tags, a pixel font size, bold or regular,
// alignment in a box, word wrapping (Japanese text may break between any two characters),
// explicit line breaks and line spacing. The UI's Text and TextMesh draw the layout as glyph
// quads (TextQuads); RasterizeText draws it into a picture for art that needs one.
//
//   render::TextSettings s;  s.fontSize = 28;  s.box = {300, 80};  s.wrap = true;
//   s.alignment = TextAnchor::MiddleCenter;
//   render::Image picture = render::RasterizeText("コーン <color=#ff0000ff>x3</color>", s);
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Image.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

enum class FontStyle { Normal, Bold };

}  // namespace engine

namespace engine::render {

struct TextSettings {
    int fontSize = 14;  // pixels
    FontStyle fontStyle = FontStyle::Normal;
    Color color = Color::black();
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool wrap = false;           // break lines wider than box.x
    Vector2 box;                 // the area the text sits in; 0 on an axis: fit the text
    float lineSpacing = 1.f;     // times the font's line height
    // The box grows on these axes (to whole pixels) to hold text that runs past it.
    bool growWidth = false, growHeight = false;

    friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

struct PlacedGlyph {
    char32_t character;
    TTF_Font* font;
    float x, y;  // the pen position and the top of its face's line in the box, pixels, y down
    Color color;
    GlyphAtlas* atlas;         // where its picture is; the ink sits at (x, y) + its offset
    const AtlasGlyph* glyph;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Vector2 size;          // the box (or the text's own size on axes without a box)
    Vector2 preferredSize; // width of the widest line, height of all lines
    int lineCount = 0;
};

TextLayout LayoutText(std::string_view utf8, const TextSettings& settings);
// The same into `layout`, reusing its storage.
void LayoutText(std::string_view utf8, const TextSettings& settings, TextLayout& layout);
// How many layouts were made since the process started (measurements included): lets tests
// and benchmarks see that an unchanged text is not laid out again.
std::uint64_t TextLayoutCount();
// The size the text wants: its widest line (within box.x when wrapping) and its lines' height.
Vector2 MeasureText(std::string_view utf8, const TextSettings& settings);
// A layout's picture in whole pixels: its box, rounded up, at most 4096 each way. Ink outside
// it is cut off.
PixelRect PictureBounds(const TextLayout& layout);
// Where a placed glyph's ink lands in the picture (its pen position rounded to whole pixels,
// halves away from 0). Inline: every glyph of every layout asks.
inline PixelRect InkRect(const PlacedGlyph& placed) {
    auto round = [](float v) { return static_cast<int>(v < 0.f ? v - 0.5f : v + 0.5f); };
    return {round(placed.x) + placed.glyph->offsetX, round(placed.y) + placed.glyph->offsetY, placed.glyph->rect.width,
            placed.glyph->rect.height};
}
// The text drawn into a picture of the layout's size (whole pixels, rounded up; at most 4096
// each way, the rest cut off).
Image RasterizeText(std::string_view utf8, const TextSettings& settings);

}  // namespace engine::render
