// UI text: preferred sizes and the cached picture.
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
bool SameSettings(const render::TextSettings& a, const render::TextSettings& b) {
    return a.fontSize == b.fontSize && a.fontStyle == b.fontStyle && a.color == b.color && a.alignment == b.alignment &&
           a.richText == b.richText && a.wrap == b.wrap && a.box == b.box && a.lineSpacing == b.lineSpacing;
}
}  // namespace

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
    return render::MeasureText(text_, s).x;
}

float Text::preferredHeight() const {
    render::TextSettings s = Settings({rectTransform().rect().width, 0.f}, 1.f);
    return render::MeasureText(text_, s).y;
}

const TexturePtr& Text::Picture(float scale, Rect& area) const {
    const Rect r = rectTransform().rect();
    Vector2 box{std::ceil(r.width * scale), std::ceil(r.height * scale)};
    render::TextSettings s = Settings(box, scale);
    if (!picture_ || pictureText_ != text_ || !SameSettings(s, pictureSettings_)) {
        pictureText_ = text_;
        pictureSettings_ = s;
        // Text that may run past the rectangle gets a picture large enough to hold it.
        Vector2 grown = box;
        if (horizontalOverflow == HorizontalWrapMode::Overflow || verticalOverflow == VerticalWrapMode::Overflow) {
            render::TextSettings measure = s;
            measure.box = {s.wrap ? box.x : 0.f, 0.f};
            Vector2 needed = render::MeasureText(text_, measure);
            if (horizontalOverflow == HorizontalWrapMode::Overflow) grown.x = std::max(box.x, std::ceil(needed.x));
            if (verticalOverflow == VerticalWrapMode::Overflow) grown.y = std::max(box.y, std::ceil(needed.y));
        }
        render::TextSettings drawn = s;
        drawn.box = grown;
        pictureBox_ = grown;
        render::Image image = render::RasterizeText(text_, drawn);
        picture_ = image.width() > 0 && image.height() > 0 ? std::make_shared<Texture2D>(std::move(image)) : nullptr;
    }
    // Grown edges spread by the alignment: a left-aligned text runs on to the right, and so on.
    const int a = static_cast<int>(alignment);
    const float w = scale > 0.f ? pictureBox_.x / scale : r.width, h = scale > 0.f ? pictureBox_.y / scale : r.height;
    const float extraW = std::max(0.f, w - r.width), extraH = std::max(0.f, h - r.height);
    area = {r.x - extraW * static_cast<float>(a % 3) * 0.5f, r.y - extraH * (1.f - static_cast<float>(a / 3) * 0.5f),
            r.width + extraW, r.height + extraH};
    return picture_;
}

}  // namespace engine::ui
