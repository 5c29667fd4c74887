// Burnt pictures for a kernel that flew out.
#include "kitchen/CornSpilled.h"

#include <stdexcept>

namespace popshop {

// Swaps in burnt pictures on two renderers when the kernel is burnt. Kernel and grain are handled
// separately, each needing both its renderer and its sprite, so one can change while the other
// stays.
void CornSpilled::ChangeCornSkin(CornCondition condition) {
    switch (condition) {
        case CornCondition::Seed:
        case CornCondition::Simple: return;
        case CornCondition::Burnt:
            if (spilledCornRenderer && spilledBurntCornSprite) spilledCornRenderer->SetSprite(spilledBurntCornSprite);
            if (spilledCornGrainRenderer && spilledBurntCornGrainSprite)
                spilledCornGrainRenderer->SetSprite(spilledBurntCornGrainSprite);
            return;
    }
    throw std::out_of_range("condition: " + ToString(condition) + " is not a kernel condition");
}

}  // namespace popshop
