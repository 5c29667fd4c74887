// Grade widgets: the badge that shows one grade (RarityView), a tank slot's six lamps lit for
// the grades it holds (TankRarityView), and the detail dialog's stock line per grade
// (RarityStockView) with their list (RaritySummaryView).
#pragma once
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "core/ProductStockData.h"

namespace popshop {

class RarityView : public engine::Component {
public:
    engine::Handle<engine::GameObject> normalObject, yellowObject, copperObject, silverObject, goldObject, rainbowObject;

    // Only the grade's object shown; an unset object is skipped.
    void SetRarity(ProductRarity rarity);
};

class TankRarityView : public engine::Component {
public:
    engine::Handle<engine::GameObject> normalOn, normalOff, yellowOn, yellowOff, copperOn, copperOff, silverOn,
        silverOff, goldOn, goldOff, rainbowOn, rainbowOff;

    // A grade is lit while some entry of it holds a unit.
    void SetHasRarity(const std::vector<ProductStockData>& stocks);
};

class RarityStockView : public engine::Component {
public:
    engine::Handle<engine::ui::Text> normalText;
    ProductRarity rarity = ProductRarity::Normal;

    ProductRarity Rarity() const { return rarity; }
    void SetText(int stock);  // the count and the unit
};

class RaritySummaryView : public engine::Component {
public:
    std::vector<engine::Handle<RarityStockView>> rarityStockViews;

    void SetHasRarity(const std::vector<std::pair<ProductRarity, int>>& grades);
};

}  // namespace popshop
