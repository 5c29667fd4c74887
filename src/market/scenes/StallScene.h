// Builders of the stall as the title, the harness and the market screen show it, in floor units
// (the shop floor's own frame: the stall's base at y = 1, the street below, its ends at x = ±10):
// the camera, the street and its backdrop, and the stall with its five decoration places and the
// brothers' places, the cart's package places and the blue brother.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace popshop {
class BrotherBlueView;
class MarketCartView;
class MarketView;
}

namespace popshop::market {

// Street bands and places of the stall, in floor units.
inline constexpr float StallBaseY = 1.f;
inline constexpr engine::Vector3 SignBoardPlace{0.f, 5.35f, 0.f};
inline constexpr engine::Vector3 Decoration1Place{4.4f, StallBaseY, 0.f};
inline constexpr engine::Vector3 CartPlace{0.f, StallBaseY, 0.f};
inline constexpr engine::Vector3 StockPlace{-4.35f, 2.92f, 0.f};      // its window's lower edge 0.8 below
inline constexpr engine::Vector3 Decoration2Place{4.55f, -0.95f, -0.5f};  // in front of decoration 1
inline constexpr engine::Vector3 BlueBrotherPlace{0.f, 2.85f, 0.f};
// A portrait frame seen from the street: 5.4 floor units either side in a 540 × 960 frame.
inline constexpr float StallCameraCentreY = 1.f;
inline constexpr float StallCameraHalfHeight = 9.6f;

// An orthographic camera looking at the floor: `halfHeight` floor units above and below
// `centreY`, drawing every layer but the touch effects'.
engine::GameObject& BuildFloorCamera(engine::Transform* parent, float centreY, float halfHeight);
// Sky, houses and trees behind; pavement, kerb and street in front; grass below.
void BuildStreetBackdrop(engine::Transform& floor);
// The stall's five decoration places under `floor`, as a MarketView on `floor`'s object.
MarketView& BuildStall(engine::Transform& floor);
// The cart's package places on the counter, one per display position, as a MarketCartView on
// `floor`'s object: two rows of ten.
MarketCartView& BuildCart(engine::Transform& floor);
// The blue brother at the counter with his look.
BrotherBlueView& BuildBlueBrother(engine::Transform& floor);

}  // namespace popshop::market
