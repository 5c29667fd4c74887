// World text: measuring and drawing the block's glyphs at the camera's pixel scale.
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
    return size_.Get(text, Settings(font)) * (kUnitsPerFontPixel * characterSize);
}

void TextMesh::Collect(RenderContext& context) {
    if (text.empty()) return;
    Vector3 scale = transform().lossyScale();
    int font = fontSize > 0 ? fontSize : kDefaultFontSize;
    float unitsPerFontPixel = kUnitsPerFontPixel * characterSize;
    // Draw at the size it shows on screen, so the letters stay sharp.
    int pixels = static_cast<int>(std::lround(static_cast<float>(font) * unitsPerFontPixel * std::fabs(scale.y) * context.pixelsPerUnit()));
    if (pixels < 1) return;
    glyphs_.Update(text, Settings(pixels));
    if (glyphs_.empty()) return;
    // The block in local units, placed so the anchor point is at the origin.
    float perPixel = static_cast<float>(font) * unitsPerFontPixel / static_cast<float>(pixels);
    Vector2 block = glyphs_.size() * perPixel;
    int a = static_cast<int>(anchor);
    float left = -block.x * static_cast<float>(a % 3) * 0.5f;
    float top = block.y * static_cast<float>(a / 3) * 0.5f;
    const Matrix4x4 m = transform().localToWorldMatrix();
    const Vector2 origin = context.ToPixels(m.MultiplyPoint({left, top, 0}));
    const Vector2 right = context.ToPixels(m.MultiplyPoint({left + perPixel, top, 0})) - origin;
    const Vector2 down = context.ToPixels(m.MultiplyPoint({left, top - perPixel, 0})) - origin;
    const Material& material = *sharedMaterial();
    glyphs_.Draw(context.list, origin, right, down, color * material.color(), BlendOf(material.mode()));
}

}  // namespace engine::ui
