// UI image: native size.
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::SetNativeSize() {
    const SpritePtr& s = activeSprite();
    if (!s || s->pixelsPerUnit <= 0.f) return;
    RectTransform& rt = rectTransform();
    // With the anchors together, sizeDelta is the size itself. A 200 x 100 sprite at 200 pixels
    // per unit becomes 100 x 50.
    rt.SetAnchors(rt.anchorMin(), rt.anchorMin());
    rt.SetSizeDelta(s->rect.size() * (100.f / s->pixelsPerUnit));
}

}  // namespace engine::ui
