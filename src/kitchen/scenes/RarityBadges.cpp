// The grade badges of the cooking result and the bulk-order slots.
#include "kitchen/scenes/RarityBadges.h"

namespace popshop {

// Stacks six pictures of equal size in one area and gives each to its field of the RarityView
// there. The grade is both the object's name and the end of the sprite path, joined without a
// separator, so the prefix must bring its own. All start inactive.
RarityView& BuildRarityBadges(engine::Transform& parent, const std::string& name, const ui::Place& place,
                              const std::string& spritePrefix) {
    using namespace ui;
    auto& area = MakeRect(parent, name, place);
    auto& view = area.gameObject().AddComponent<RarityView>();
    auto badge = [&](const char* grade) {
        auto& image = Still(area, grade, spritePrefix + grade, {Center, {0.f, 0.f}, place.size});
        image.gameObject().SetActive(false);
        return &image.gameObject();
    };
    view.normalObject = badge("Normal");
    view.yellowObject = badge("Yellow");
    view.copperObject = badge("Copper");
    view.silverObject = badge("Silver");
    view.goldObject = badge("Gold");
    view.rainbowObject = badge("Rainbow");
    return view;
}

}  // namespace popshop
