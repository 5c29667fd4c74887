// A UI text: a string drawn in the rectangle with a font size, alignment, colour, line
// spacing, optional rich-text colour tags and wrapping at the rectangle's width (or one line
// that may run past it). Its preferred size feeds layout groups and size fitters.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public ILayoutElement {
public:
    std::string font;  // a font name the renderer knows; empty is the default font
    int fontSize = 14;
    float lineSpacing = 1.f;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // The lines as drawn in the current rectangle.
    TextLayoutResult Layout() const;
    // Unwrapped width, and the height when wrapped at the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.f; }
    float minHeight() const override { return 0.f; }

private:
    TextLayoutSettings Settings(bool wrap, float width) const;
    std::string text_;
};

// Text in the world (over a character or an object), drawn by the renderer in world units:
// characterSize scales the font size into units, anchor says which point of the text block
// sits at the object's position.
class TextMesh : public Component {
public:
    std::string text;
    std::string font;
    int fontSize = 0;  // 0: the font's default size
    float characterSize = 1.f;
    float lineSpacing = 1.f;
    TextAnchor anchor = TextAnchor::UpperLeft;
    enum class Alignment { Left, Center, Right } alignment = Alignment::Left;
    Color color = Color::white();
    bool richText = true;
};

}  // namespace engine::ui
