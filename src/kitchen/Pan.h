// The pan's trigger area: every physics step it throws each body inside it along with the pan's
// drag velocity. A pan standing still throws nothing, and neither does a swipe so fast (200 units
// a second or more) that it would fling the kernels out of the picture.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/PhysicsCallbacks2D.h"
#include "kitchen/PanController.h"

namespace popshop {

class Pan : public engine::Component, public engine::PhysicsCallbacks2D {
public:
    static constexpr float MaxThrowSpeed = 200.f;

    engine::Handle<PanController> controller;
    float thrust = 0.f;     // impulse per unit of velocity
    float deadZone = 0.1f;  // slower than this the pan counts as still

    void OnTriggerStay2D(engine::Collider2D& other) override;
};

}  // namespace popshop
