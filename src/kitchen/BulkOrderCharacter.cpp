// The callers' portraits.
#include "kitchen/BulkOrderCharacter.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace popshop {
namespace {

engine::SpritePtr At(const std::vector<engine::SpritePtr>& list, int index, const char* which) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::Warning(std::string("BulkOrderCharacter: no ") + which + " portrait " + std::to_string(index));
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

engine::SpritePtr BulkOrderCharacter::GetNormalIcon(int index) const { return At(normalIconList, index, "normal"); }
engine::SpritePtr BulkOrderCharacter::GetThanksIcon(int index) const { return At(thanksIconList, index, "thanks"); }

int BulkOrderCharacter::GetRandomIndex() const {
    return engine::Random::Range(0, static_cast<int>(normalIconList.size()));
}

}  // namespace popshop
