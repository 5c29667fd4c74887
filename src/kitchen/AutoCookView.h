// The automatic cooker's view; for now its completion test, which the footer's kitchen badge
// follows. The cooker itself comes with the kitchen.
#pragma once

namespace popshop {

class AutoCookView {
public:
    // True when automatically cooked products wait and their finish time (UTC) has passed.
    static bool CheckComplete();
};

}  // namespace popshop
