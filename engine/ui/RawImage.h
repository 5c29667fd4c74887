// A UI image of a whole texture (a render target, a photo), showing the part given by the uv
// rectangle (0..1 texture coordinates; a width above 1 repeats it).
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/UiAssets.h"

namespace engine::ui {

class RawImage : public Graphic {
public:
    RawImage() : Graphic(GraphicKind::RawImage) {}
    TexturePtr texture;
    Rect uvRect{0.f, 0.f, 1.f, 1.f};
};

}  // namespace engine::ui
