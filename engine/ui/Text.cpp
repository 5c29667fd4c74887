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

const TexturePtr& Text::Picture(float scale) const {
    Vector2 size = rectTransform().rect().size() * scale;
    render::TextSettings s = Settings({std::ceil(size.x), std::ceil(size.y)}, scale);
    if (!picture_ || pictureText_ != text_ || !SameSettings(s, pictureSettings_)) {
        pictureText_ = text_;
        pictureSettings_ = s;
        render::Image image = render::RasterizeText(text_, s);
        picture_ = image.width() > 0 && image.height() > 0 ? std::make_shared<Texture2D>(std::move(image)) : nullptr;
    }
    return picture_;
}

}  // namespace engine::ui
