// Throwing the kernels in the pan.
#include "kitchen/Pan.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace popshop {

// Pushes a body by the pan's velocity times thrust while the speed is at least deadZone and below
// MaxThrowSpeed; colliders without a rigidbody are skipped.
void Pan::OnTriggerStay2D(engine::Collider2D& other) {
    if (!controller) return;
    const engine::Vector2 velocity = controller->Velocity();
    const float speed = velocity.magnitude();
    if (speed < deadZone || speed >= MaxThrowSpeed) return;
    if (auto* body = other.attachedRigidbody()) body->AddForce(velocity * thrust, engine::ForceMode2D::Impulse);
}

}  // namespace popshop
