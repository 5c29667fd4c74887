// The customisation screen's five category tabs and their lists of decorations, one list shown
// at a time in the scroll view.
#pragma once

#include <map>

#include "core/GameDataRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Transform.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/ScrollRect.h"

namespace popshop {

class ButtonOnOff;
class ShopCustomizeItem;

class ShopCustomizeSelector : public engine::Component {
public:
    static constexpr double TabThrottleSeconds = 0.2;

    engine::Handle<ButtonOnOff> signBoardButton, decoration1Button, cartButton, stockButton, decoration2Button;
    const engine::ObjectTemplate* itemPrefab = nullptr;  // a ShopCustomizeItem
    const engine::ObjectTemplate* listPrefab = nullptr;  // one category's list
    engine::Handle<engine::ui::ScrollRect> scrollRect;

    const engine::ReactiveProperty<ShopCustomizeCategory>& SelecedCategory() const { return selectedCategory_; }
    // New lists for the five categories, the tabs wired, `first` open.
    void Initialize(ShopCustomizeCategory first);
    // A new entry at the end of the category's list. Good for this frame.
    ShopCustomizeItem& GenerateItem(ShopCustomizeCategory category);
    void ChangeCategory(ShopCustomizeCategory category);

protected:
    void Awake() override;

private:
    std::map<ShopCustomizeCategory, engine::Handle<engine::Transform>> targetDict_;
    std::map<ShopCustomizeCategory, engine::Handle<ButtonOnOff>> buttonDict_;
    engine::ReactiveProperty<ShopCustomizeCategory> selectedCategory_{ShopCustomizeCategory::Category1};
    engine::CompositeDisposable initializeCompositeDisposable_;
};

}  // namespace popshop
