// Small helpers on game objects reached through handles, for the many views that show and hide
// parts the scene wired in (a part that was never wired, or is gone, is simply skipped).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace popshop {

struct GameObjectExtensions {
    // Shows or hides the object behind the handle; nothing when there is none.
    static void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
        if (auto* target = object.get()) target->SetActive(active);
    }
};

}  // namespace popshop
