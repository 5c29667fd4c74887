// The debug buttons never reach the player.
#include "minigame/DebugGame.h"

#include "engine/core/Object.h"

namespace popshop {

void DebugGame::Awake() {
    for (const auto* button : {&resetScoreButton, &resetPlayCountButton, &allHiScoreButton})
        if (auto* object = button->get()) engine::Object::Destroy(object);
}

}  // namespace popshop
