// The area the kernels are kept in: a kernel whose collider leaves it stops colliding with
// anything, so it falls away instead of landing on the outside of the pan.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/PhysicsCallbacks2D.h"

namespace popshop {

class Basket : public engine::Component, public engine::PhysicsCallbacks2D {
public:
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace popshop
