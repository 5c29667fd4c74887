#include "market/BrotherPinkView.h"

namespace popshop {

void BrotherPinkView::StartTasting() {
    moveLock_ = false;
    isTasting_ = true;
}

}  // namespace popshop
