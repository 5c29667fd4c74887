// Pan models for the mini-game ("Pans/<name>": the pan's picture, drawn behind the kernels) and
// pan icons for the selector ("MaterialIcons/<name>").
#include <array>
#include <string>

#include "core/PanPrefabNames.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kitchen/templates/KitchenTemplates.h"
#include "kitchen/templates/WorldPieces.h"

namespace popshop {

namespace {
// Registers two templates for each name in PanPrefabNames: a world sprite for the mini-game and a
// 200 by 120 interface image for the selector. Both build their picture path from the pan's name,
// so a new pan needs an entry in that list and a picture under each of the two folders.
constexpr float kIconWidth = 200.f, kIconHeight = 120.f;
}  // namespace

void RegisterPanTemplates() {
    for (const char* name : PanPrefabNames) {
        // An owned copy for the lambdas to capture by value, as they run after this loop has
        // ended.
        const std::string pan = name;
        engine::ObjectTemplates::Register("Pans/" + pan, [pan](engine::GameObject& root) {
            world::Sprite(root.transform(), "Picture", "Kitchen/Pans/" + pan, engine::Vector3::zero(), world::PanOrder);
        });
        engine::ObjectTemplates::Register("MaterialIcons/" + pan, [pan](engine::GameObject& root) {
            auto& rect = root.AddComponent<engine::ui::RectTransform>();
            rect.SetSizeDelta({kIconWidth, kIconHeight});
            auto& image = root.AddComponent<engine::ui::Image>();
            image.sprite = engine::SpriteLibrary::LoadOrPlaceholder("Kitchen/PanIcons/" + pan);
            // Pictures of other proportions are fitted inside the icon's rectangle instead of
            // being stretched.
            image.preserveAspect = true;
        });
    }
}

}  // namespace popshop
