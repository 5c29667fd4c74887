// The mark of a lost kernel: "spilled" unless the kernel was burnt, then "burnt".
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "kitchen/PopcornGameTypes.h"

namespace popshop {

class CornMissEffect : public engine::Component {
public:
    engine::Handle<engine::GameObject> burntSprite;
    engine::Handle<engine::GameObject> spilledSprite;

    // Burnt shows the burnt mark and hides the spilled one; Seed and Simple change nothing;
    // std::out_of_range naming "condition" for a non-member.
    void ChangeSkin(CornCondition condition);
};

}  // namespace popshop
