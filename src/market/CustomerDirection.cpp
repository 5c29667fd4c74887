// Facing of a customer look.
#include "market/CustomerDirection.h"

namespace popshop {

// Both methods write an absolute local rotation to each body part that still resolves, so repeated
// calls never add up.
void CustomerDirection::SetDefaultSide() {
    for (auto& side : bodySides)
        if (auto* t = side.get()) t->SetLocalEulerAngles({0.f, 0.f, 0.f});
}

void CustomerDirection::SetFlipSide() {
    for (auto& side : bodySides)
        if (auto* t = side.get()) t->SetLocalEulerAngles({0.f, 180.f, 0.f});
}

}  // namespace popshop
