// Spins its object by `speed` degrees a frame (not a second) about its own z axis, clockwise.
#pragma once

#include "engine/core/Component.h"

namespace popshop {

class Rotate : public engine::Component {
public:
    int speed = 2;  // degrees per frame

protected:
    void Update() override;
};

}  // namespace popshop
