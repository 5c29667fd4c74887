// Scrolls the scroll view on its object to a chosen item when the scene starts: the position
// (firstIndex + 1) ÷ (active items − 1) horizontally, or one minus that vertically (1 is the
// top). With fewer than two active items the position is left as it is.
#pragma once

#include "engine/core/Component.h"

namespace popshop {

class ScrollNormalizedPositionInitializer : public engine::Component {
public:
    bool initializeHorizontal = false;
    bool initializeVertical = false;
    int firstIndex = 1;

protected:
    void Start() override;
};

}  // namespace popshop
