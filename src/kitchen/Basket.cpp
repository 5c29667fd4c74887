// Letting kernels that left the basket fall away.
#include "kitchen/Basket.h"

#include "engine/physics/Collider2D.h"

namespace popshop {

void Basket::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.IsDestroying()) other.SetEnabled(false);
}

}  // namespace popshop
