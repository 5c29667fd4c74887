// Lays out and rasterises texts for the UI's Text and TextMesh: UTF-8 with rich-text colour
// tags, a pixel font size, bold or regular, alignment in a box, word wrapping (Japanese text
// may break between any two characters), explicit line breaks and line spacing.
//
//   render::TextSettings s;  s.fontSize = 28;  s.box = {300, 80};  s.wrap = true;
//   s.alignment = TextAnchor::MiddleCenter;
//   render::Image picture = render::RasterizeText("コーン <color=#ff0000ff>x3</color>", s);
#pragma once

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
};

struct PlacedGlyph {
    char32_t character;
    TTF_Font* font;
    float x, y;  // top-left of the glyph's picture in the box, pixels, y down
    Color color;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Vector2 size;          // the box (or the text's own size on axes without a box)
    Vector2 preferredSize; // width of the widest line, height of all lines
    int lineCount = 0;
};

TextLayout LayoutText(std::string_view utf8, const TextSettings& settings);
// The size the text wants: its widest line (within box.x when wrapping) and its lines' height.
Vector2 MeasureText(std::string_view utf8, const TextSettings& settings);
// The text drawn into a picture of the layout's size (whole pixels, rounded up; at most 4096
// each way, the rest cut off).
Image RasterizeText(std::string_view utf8, const TextSettings& settings);

}  // namespace engine::render
