// UI text: preferred sizes and the cached glyph quads.
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

render::TextSettings Text::Settings(Vector2 boxPixels, float scale) const {
    render::TextSettings s;
    s.fontSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
    s.fontStyle = fontStyle;
    s.color = {color.r, color.g, color.b, 1.f};  // alpha is applied when drawing
    s.alignment = alignment;
    s.richText = supportRichText;
    s.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    s.box = boxPixels;
    s.lineSpacing = lineSpacing;
    return s;
}

float Text::preferredWidth() const {
    render::TextSettings s = Settings({}, 1.f);
    s.wrap = false;
    return width_.Get(text_, s).x;
}

float Text::preferredHeight() const {
    render::TextSettings s = Settings({rectTransform().rect().width, 0.f}, 1.f);
    return height_.Get(text_, s).y;
}

const render::TextQuads& Text::Glyphs(const Rect r, float scale, Rect& area) const {
    render::TextSettings s = Settings({std::ceil(r.width * scale), std::ceil(r.height * scale)}, scale);
    // Text that may run past the rectangle gets a box large enough to hold it.
    s.growWidth = horizontalOverflow == HorizontalWrapMode::Overflow;
    s.growHeight = verticalOverflow == VerticalWrapMode::Overflow;
    glyphs_.Update(text_, s);
    // Grown edges spread by the alignment: a left-aligned text runs on to the right, and so on.
    const int a = static_cast<int>(alignment);
    const Vector2 box = glyphs_.size();
    const float w = scale > 0.f ? box.x / scale : r.width, h = scale > 0.f ? box.y / scale : r.height;
    const float extraW = std::max(0.f, w - r.width), extraH = std::max(0.f, h - r.height);
    area = {r.x - extraW * static_cast<float>(a % 3) * 0.5f, r.y - extraH * (1.f - static_cast<float>(a / 3) * 0.5f),
            r.width + extraW, r.height + extraH};
    return glyphs_;
}

}  // namespace engine::ui
