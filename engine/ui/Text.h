// A UI text: a string drawn in the rectangle with a font size (canvas units), style,
// alignment, colour, line spacing, optional rich-text colour tags and wrapping at the
// rectangle's width (or one line that may run past it). Its preferred size feeds layout
// groups and size fitters. The text is laid out into glyph quads once per change of its
// text, settings, rectangle or drawn size, and measured once per change as well.
#pragma once

#include <string>

#include "engine/render/TextQuads.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiAssets.h"

namespace engine::ui {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
public:
    Text() : Graphic(GraphicKind::Text) {}
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.f;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // Unwrapped width, and the height when wrapped at the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.f; }
    float minHeight() const override { return 0.f; }

    // The layout's settings for a box of this many pixels at `scale` pixels per unit.
    render::TextSettings Settings(Vector2 boxPixels, float scale) const;
    // The glyph quads of the text drawn in `rect` (its rectangle, local units) at `scale`
    // pixels per unit. `area` is where their box goes in local units: the rectangle, grown past
    // its edges on an axis that overflows, by the alignment. Good until the next call.
    const render::TextQuads& Glyphs(Rect rect, float scale, Rect& area) const;

private:
    std::string text_;
    mutable render::TextQuads glyphs_;
    mutable render::TextMeasure width_, height_;
};

}  // namespace engine::ui
