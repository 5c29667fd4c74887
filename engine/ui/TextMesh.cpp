// World text: measuring and drawing the block at the camera's pixel scale.
#include "engine/ui/TextMesh.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine::ui {

namespace {
constexpr float kUnitsPerFontPixel = 0.1f;
constexpr int kDefaultFontSize = 13;

TextAnchor LineAlignment(TextMesh::Alignment a) {
    switch (a) {
    case TextMesh::Alignment::Center: return TextAnchor::UpperCenter;
    case TextMesh::Alignment::Right: return TextAnchor::UpperRight;
    case TextMesh::Alignment::Left: break;
    }
    return TextAnchor::UpperLeft;
}
}  // namespace

render::TextSettings TextMesh::Settings(int pixelSize) const {
    render::TextSettings s;
    s.fontSize = std::max(1, pixelSize);
    s.fontStyle = fontStyle;
    s.color = Color::white();  // the colour goes on the vertices
    s.alignment = LineAlignment(alignment);
    s.richText = richText;
    s.lineSpacing = lineSpacing;
    return s;
}

Vector2 TextMesh::size() const {
    int font = fontSize > 0 ? fontSize : kDefaultFontSize;
    return render::MeasureText(text, Settings(font)) * (kUnitsPerFontPixel * characterSize);
}

void TextMesh::Collect(RenderContext& context) {
    if (text.empty()) return;
    Vector3 scale = transform().lossyScale();
    int font = fontSize > 0 ? fontSize : kDefaultFontSize;
    float unitsPerFontPixel = kUnitsPerFontPixel * characterSize;
    // Draw at the size it shows on screen, so the letters stay sharp.
    int pixels = static_cast<int>(std::lround(static_cast<float>(font) * unitsPerFontPixel * std::fabs(scale.y) * context.pixelsPerUnit()));
    if (pixels < 1) return;
    if (!picture_ || pictureText_ != text || picturePixels_ != pixels) {
        render::Image image = render::RasterizeText(text, Settings(pixels));
        picture_ = image.width() > 0 ? std::make_shared<Texture2D>(std::move(image)) : nullptr;
        pictureText_ = text;
        picturePixels_ = pixels;
    }
    if (!picture_) return;
    // The block in local units, placed so the anchor point is at the origin.
    float perPixel = static_cast<float>(font) * unitsPerFontPixel / static_cast<float>(pixels);
    Vector2 block{static_cast<float>(picture_->width()) * perPixel, static_cast<float>(picture_->height()) * perPixel};
    int a = static_cast<int>(anchor);
    float left = -block.x * static_cast<float>(a % 3) * 0.5f;
    float top = block.y * static_cast<float>(a / 3) * 0.5f;
    const Matrix4x4 m = transform().localToWorldMatrix();
    Vector2 corners[4] = {context.ToPixels(m.MultiplyPoint({left, top, 0})),
                          context.ToPixels(m.MultiplyPoint({left + block.x, top, 0})),
                          context.ToPixels(m.MultiplyPoint({left + block.x, top - block.y, 0})),
                          context.ToPixels(m.MultiplyPoint({left, top - block.y, 0}))};
    DrawMaterialQuad(context.list, *sharedMaterial(), picture_.get(), corners, {0, 0, 1, 1}, color);
}

}  // namespace engine::ui
