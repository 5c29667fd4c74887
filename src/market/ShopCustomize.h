// Shop customisation: the screen's controller (scene Customize: the stall's preview, the level
// and coins, a tab and a list per category; a tap selects a bought decoration, buys one on sale,
// a long press shows the details), and the bookkeeping it rests on: which bonuses a customise
// level gives, and what buying a decoration changes in the progress record.
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "market/ShopCustomizeData.h"

namespace popshop {

class MarketView;
class ShopCustomizeItem;
class ShopCustomizeSelector;
class ShopCustomizeView;

// (bonus grade shown to the player, value) per bonus category; always all three categories.
using ShopCustomizeBonusList = std::map<ShopCustomizeBonusCategory, std::pair<int, int>>;

class ShopCustomize : public engine::Component {
public:
    engine::Handle<MarketView> marketView;
    engine::Handle<ShopCustomizeView> customizeView;
    engine::Handle<ShopCustomizeSelector> customizeSelector;

    // For each category the last "ShopCustomizeBonusData" row (sheet order) whose level is at
    // most `level`; (0, 0) where none is.
    static ShopCustomizeBonusList GetBonusList(int level);
    // The level of the last "ShopCustomizeLevelData" row whose points are at most `points`; 1
    // when none is.
    static int GetCustomizeLevel(int points);
    // Pays for the decoration, adds its points and the item, recomputes the customise level,
    // saves and shows the level on the screen. The caller has checked that the coins cover the price.
    static void PurchaseItem(const ShopCustomizeData& item);

    // The selected entry of a category; none before set-up. Good for this frame.
    ShopCustomizeItem* SelectedItem(ShopCustomizeCategory category) const;

protected:
    void Start() override;

private:
    void AddEntry(const std::shared_ptr<ShopCustomizeData>& row, int selectedId);
    void Select(const ShopCustomizeData& row, ShopCustomizeItem& entry);

    std::map<ShopCustomizeCategory, engine::Handle<ShopCustomizeItem>> selected_;
};

}  // namespace popshop
