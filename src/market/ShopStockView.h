// The stock gauge on the stall: a popcorn picture that rises with how full the storage tanks
// are, and a label the market screen shows. Stands inside every stock decoration.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "core/StorageTank.h"

namespace popshop {

class ShopStockView : public engine::Component {
public:
    engine::Handle<engine::Transform> popcornImage;
    float maxPosision = 0.16f;  // local y with full tanks
    float minPosision = -0.8f;  // local y with empty tanks
    engine::Handle<engine::GameObject> textObject;

    // Units held over the total capacity, 0..1; 0 when the tanks have no capacity.
    static float FillRatio(const std::vector<StorageTank>& tanks);
    void SetStock(const std::vector<StorageTank>& tanks);
    void SetTextActive(bool active);

protected:
    void Awake() override;
};

}  // namespace popshop
