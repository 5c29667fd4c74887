// The more-games button's state: its badge shows while the remote "getmoregames" differs from the
// value the player last saw (plain preference "GMS_FLAG"); a click opens the publisher's page,
// reports the click and remembers the remote value.
#pragma once

#include "services/QuenlorSingleBehaviour.h"

namespace popshop {

class MoreGameManager : public QuenlorSingleBehaviour<MoreGameManager> {
public:
    static constexpr const char* SeenKey = "GMS_FLAG";

    static inline bool showFlg = false;
    bool initFlg = false;

    // Whether the badge shows now (also kept in showFlg).
    bool ShowRed();
    void OnClick();
};

}  // namespace popshop
