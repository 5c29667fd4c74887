// The stall with its five decoration places (signboard, decoration 1, cart, stock gauge,
// decoration 2): shows the saved decoration of each place, one bought or tried on, and the
// customisation screen's highlight. Used by the market, the title and the customisation screens.
#pragma once

#include "core/GameDataRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace popshop {

class ShopCustomizeData;

class MarketView : public engine::Component {
public:
    engine::Handle<engine::Transform> signBoardTarget, decoration1Target, cartTarget, stockTarget, decoration2Target;

    // The place of a category; std::out_of_range outside 1..5. Good for this frame.
    engine::Transform& GetTarget(ShopCustomizeCategory category) const;
    // Replaces what stands in the row's place by the row's decoration.
    void SetItem(const ShopCustomizeData& data);
    // Every place shows its saved decoration; a saved id without a row logs and shows the
    // category's default.
    void SetAllItem();
    // The decoration's animators play "Customize_Selection" (true) or "Stay".
    void SetHighlight(ShopCustomizeCategory category, bool isHighlight);
};

}  // namespace popshop
