// A pickup or an obstacle inside a mini-game stage. A pickup shrinks away and shows its effect
// when the runner collects it; both come back with ResetItem for the next run.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace popshop {

class StageItem : public engine::Component {
public:
    enum class Type { Item1 = 0, Obstacle = 1 };

    Type itemType = Type::Item1;
    int point = 0;                           // points of a pickup
    engine::Handle<engine::GameObject> effect;  // shown when picked up; may be absent

    Type ItemType() const { return itemType; }
    int Point() const { return point; }

    // A pickup scales to 0 and shows its effect; an obstacle stays as it is.
    void Effect();
    void ResetItem();
};

}  // namespace popshop
