// Text in the world (a label over a character or an object), drawn by the cameras like a
// sprite: characterSize scales the font size into world units (a font pixel is 0.1 x
// characterSize units), anchor says which point of the text block sits at the object's
// position, alignment places the lines inside the block. The glyphs are drawn with the
// material's colour and blend (its halo and cross-fade are for sprites), laid out again only
// when the text, its settings or its on-screen size change.
#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/TextQuads.h"

namespace engine::ui {

class TextMesh : public Renderer {
public:
    enum class Alignment { Left, Center, Right };

    std::string text;
    int fontSize = 0;  // 0: 13, the default size
    FontStyle fontStyle = FontStyle::Normal;
    float characterSize = 1.f;
    float lineSpacing = 1.f;
    TextAnchor anchor = TextAnchor::UpperLeft;
    Alignment alignment = Alignment::Left;
    Color color = Color::white();
    bool richText = true;

    // The block's size in world units (before the object's scale).
    Vector2 size() const;
    void Collect(RenderContext& context) override;

private:
    render::TextSettings Settings(int pixelSize) const;
    render::TextQuads glyphs_;
    mutable render::TextMeasure size_;
};

}  // namespace engine::ui
