// The callers' portraits.
#include "kitchen/BulkOrderCharacter.h"

#include "engine/base/Random.h"

namespace popshop {

// Looks portraits up with checked access, where a negative index throws too because the cast makes
// it huge, and draws an index from the asking list's size.
engine::SpritePtr BulkOrderCharacter::GetNormalIcon(int index) const { return normalIconList.at(static_cast<std::size_t>(index)); }
engine::SpritePtr BulkOrderCharacter::GetThanksIcon(int index) const { return thanksIconList.at(static_cast<std::size_t>(index)); }
int BulkOrderCharacter::GetRandomIndex() const {
    return engine::Random::Range(0, static_cast<int>(normalIconList.size()));
}

}  // namespace popshop
