// What the market registers with the game: its object templates, and the shop floor and the
// pink brother on the persistent root, which every screen's sales and tastings reach.
#pragma once

namespace popshop {

void RegisterMarket();

}  // namespace popshop
