// Turns a customer look's body parts to face the way it walks: the default side (towards +x)
// or mirrored.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace popshop {

class CustomerDirection : public engine::Component {
public:
    std::vector<engine::Handle<engine::Transform>> bodySides;

    void SetDefaultSide();  // rotation (0, 0, 0)
    void SetFlipSide();     // 180° about the up axis
};

}  // namespace popshop
