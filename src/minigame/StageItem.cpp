// Pickups vanish into their effect; everything comes back for the next run.
#include "minigame/StageItem.h"

#include <stdexcept>

#include "core/GameObjectExtensions.h"
#include "core/TransformExtensions.h"

namespace popshop {

void StageItem::Effect() {
    switch (itemType) {
        case Type::Item1:
            TransformExtensions::SetLocalScale(transform(), 0.f);
            GameObjectExtensions::SetActive(effect, true);
            return;
        case Type::Obstacle: return;
    }
    throw std::out_of_range("StageItem::Effect: itemType");
}

void StageItem::ResetItem() {
    TransformExtensions::SetLocalScale(transform(), 1.f);
    GameObjectExtensions::SetActive(effect, false);
}

}  // namespace popshop
