// The shopping screen's header: the material and the recipe tab, the selected tab as a stream,
// and the list's refresh handed to the material tab's sale tick.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/rx/ReactiveProperty.h"
#include "shop/ShopData.h"
#include "shop/ShopHeaderTabView.h"

namespace popshop {

class ShopHeaderView : public engine::Component {
public:
    engine::Handle<ShopHeaderTabView> materialTab, recipeTab;
    std::function<void(bool)> tabviewfreshSale;  // the list's RefreshItemviews

    engine::ReadOnlyReactiveProperty<ItemCategory> Tab() const { return tab_.AsReadOnly(); }
    // Selects the tab and tells its watchers even when it is the selected one.
    void SetTab(ItemCategory category) { tab_.SetValueAndForceNotify(category); }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::ReactiveProperty<ItemCategory> tab_{ItemCategory::Material};
};

}  // namespace popshop
