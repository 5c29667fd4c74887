// Animated material colours.
#include "shell/presentation/MaterialColorChanger.h"

#include "engine/core/GameObject.h"

namespace popshop {

// The constructor ties the three fields to names an animation can key; Awake records a baseline in
// prevColor_, and LateUpdate applies the fields that differ from it.
MaterialColorChanger::MaterialColorChanger() {
    RegisterAnimatedColor("color1", &color1);
    RegisterAnimatedColor("color2", &color2);
    RegisterAnimatedColor("color3", &color3);
}

void MaterialColorChanger::Awake() {
    auto* renderer = GetComponent<engine::Renderer>();
    renderer_ = renderer;
    const engine::Color* colors[3] = {&color1, &color2, &color3};
    const std::size_t slots = renderer ? renderer->sharedMaterials().size() : 0;
    // Starting from the material's colour lets the first LateUpdate apply a field that already
    // differs.
    for (std::size_t i = 0; i < 3; ++i) prevColor_[i] = i < slots ? renderer->materialAt(i).color() : *colors[i];
}

void MaterialColorChanger::LateUpdate() {
    auto* renderer = renderer_.get();
    if (!renderer) return;
    const engine::Color colors[3] = {color1, color2, color3};
    const std::size_t slots = renderer->sharedMaterials().size();
    for (std::size_t i = 0; i < 3; ++i) {
        // prevColor_ stays as it was for a missing slot, so the change is still pending if the
        // slot appears later.
        if (colors[i] == prevColor_[i] || i >= slots) continue;
        renderer->materialAt(i).SetColor(colors[i]);
        prevColor_[i] = colors[i];
    }
}

}  // namespace popshop
