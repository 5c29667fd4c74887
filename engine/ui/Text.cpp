// UI text: layout at the rectangle's width and preferred sizes.
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

TextLayoutSettings Text::Settings(bool wrap, float width) const {
    TextLayoutSettings s;
    s.fontSize = fontSize;
    s.lineSpacing = lineSpacing;
    s.richText = supportRichText;
    s.wrap = wrap;
    s.width = width;
    s.color = color;
    return s;
}

TextLayoutResult Text::Layout() const {
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    return LayoutText(text_, Settings(wrap, rectTransform().rect().width));
}

float Text::preferredWidth() const { return LayoutText(text_, Settings(false, 0.f)).width; }

float Text::preferredHeight() const {
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    return LayoutText(text_, Settings(wrap, rectTransform().rect().width)).height;
}

}  // namespace engine::ui
