// The sizes an object asks for, combined over its layout elements (a layout element's own
// values win over a text's or a group's).
#pragma once

namespace engine::ui {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);  // at least the minimum
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static bool IsIgnored(const RectTransform& rect);
};

}  // namespace engine::ui
