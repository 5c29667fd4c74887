// Kernel pictures by condition.
#include "kitchen/CornSkin.h"

#include <stdexcept>

namespace popshop {

// Maps a kernel's condition to one of three sprites and sends it through ChangeSprite, which alone
// touches the renderer. A condition whose sprite is unset therefore leaves the previous picture
// standing without an error.
void CornSkin::ChangeSkin(CornCondition condition) {
    switch (condition) {
        case CornCondition::Seed: ChangeSprite(cornSeedSprite); return;
        case CornCondition::Simple: ChangeSprite(cornSimpleSprite); return;
        case CornCondition::Burnt: ChangeSprite(cornBurntSprite); return;
    }
    throw std::out_of_range("condition: " + ToString(condition) + " is not a kernel condition");
}

void CornSkin::ChangeSprite(const engine::SpritePtr& sprite) {
    if (sprite && spriteRenderer) spriteRenderer->SetSprite(sprite);
}

}  // namespace popshop
