// Which basket shows.
#include "market/TastingBasketView.h"

namespace popshop {

// Shows at most one basket: with the default limits 10 gives the full one, 9 the small one, 0
// neither.
void TastingBasketView::SetItem(int count) {
    const bool many = count >= manyCount;
    if (auto* full = itemMany.get()) full->SetActive(many);
    if (auto* few = itemFew.get()) few->SetActive(!many && count >= fewCount);
}

}  // namespace popshop
