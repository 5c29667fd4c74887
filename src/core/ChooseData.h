// ChooseData: base record of items drawn by weight; `ratio` is the item's weight.
#pragma once

namespace popshop {

struct ChooseData {
    float ratio = 0;
};

}  // namespace popshop
