// The shop floor's part of the persistent root object: the customer order and look settings,
// the arrival scheduler, the three order slots, the shop floor itself and the pink brother's
// walker, wired to each other and to the market's templates.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace popshop::market {

// Where the order slots stand in front of the stall (floor units, y up).
inline constexpr engine::Vector2 OrderSlots[] = {{-1.6f, 0.8f}, {0.f, 0.8f}, {1.6f, 0.8f}};

void BuildShopFloor(engine::GameObject& root);

}  // namespace popshop::market
