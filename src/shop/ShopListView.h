// The shop's scrolling list: one container of row views per tab (materials; recipes and pans),
// the container of the selected tab shown and scrolled to the top, and the refresh the header's
// sale tick runs over every row.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "shop/ShopData.h"
#include "shop/ShopHeaderView.h"
#include "shop/ShopItemView.h"

namespace popshop {

class ShopListView : public engine::Component {
public:
    engine::Handle<engine::ui::ScrollRect> scrollRect;
    const engine::ObjectTemplate* itemViewPrefab = nullptr;  // a row with a ShopItemView
    engine::Handle<ShopHeaderView> headerView;

    engine::ui::ScrollRect* ScrollRect() const { return scrollRect.get(); }
    void SetTab(ItemCategory category);
    // A new row view in the row's tab (materials, or recipes and pans); other categories are out
    // of range ("category"). Good for this frame; keep a Handle beyond it.
    ShopItemView& AddItemView(const std::shared_ptr<ShopData>& shopData);
    // With `sale` every row shows its sale price; without, each row applies or lifts the sale.
    void RefreshItemviews(bool sale);
    // Lays out the selected tab's container at once and scrolls to the top.
    void ForceRebuildContent();
    // The container of a tab, when it has one.
    engine::ui::RectTransform* Container(ItemCategory tab) const;
    const std::vector<engine::Handle<ShopItemView>>& ItemViews() const { return m_itemViews; }

protected:
    void Awake() override;
    void Start() override;

private:
    static ItemCategory TabOf(const ShopData& row);

    std::vector<std::pair<ItemCategory, engine::Handle<engine::ui::RectTransform>>> tabs;
    std::vector<engine::Handle<ShopItemView>> m_itemViews;
    std::vector<std::shared_ptr<ShopData>> m_itemDatas;
};

}  // namespace popshop
