// Lost-kernel marks.
#include "kitchen/CornMissEffect.h"

#include <stdexcept>

namespace popshop {

// Switches a lost kernel's mark by toggling two objects, either of which may be unset. Once burnt,
// a later Seed or Simple does not bring the spilled mark back.
void CornMissEffect::ChangeSkin(CornCondition condition) {
    switch (condition) {
        case CornCondition::Seed:
        case CornCondition::Simple: return;
        case CornCondition::Burnt:
            if (burntSprite) burntSprite->SetActive(true);
            if (spilledSprite) spilledSprite->SetActive(false);
            return;
    }
    throw std::out_of_range("condition: " + ToString(condition) + " is not a kernel condition");
}

}  // namespace popshop
