// What the market registers with the game: its object templates, the title's shop front, and the
// shop floor on the persistent root, which sells in every scene.
#pragma once

namespace popshop {

void RegisterMarket();

}  // namespace popshop
