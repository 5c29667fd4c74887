// One decoration in the customisation screen's list: its look for each state (locked with the
// shop level that opens it, on sale with its price, bought, selected) and what a press asks for:
// a short press buys, selects or shows the details by state; a long press (0.5 s held) on a
// bought decoration shows its details.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace popshop {

class ShopCustomizeData;

enum class ShopCustomizeItemState { Lock = 0, Unlock = 1, Purchased = 2, Selected = 3 };

class ShopCustomizeItem : public engine::Component {
public:
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::GameObject> lockObject, unlockObject, purchasedObject, selectedObject, selectedFrameObject,
        unselectedObject;
    engine::Handle<engine::ui::Text> unlockLevelText, priceText;
    engine::Handle<engine::Transform> iconTarget;
    float pressTime = 0.5f;

    engine::Observable<engine::Unit> PurchaseObservable() const { return purchaseSubject_.AsObservable(); }
    engine::Observable<engine::Unit> SelectObservable() const { return selectSubject_.AsObservable(); }
    engine::Observable<engine::Unit> DetailObservable() const { return detailSubject_.AsObservable(); }
    ShopCustomizeItemState State() const { return itemState_.Value(); }

    void SetData(const ShopCustomizeData& data);
    void SetState(ShopCustomizeItemState state) { itemState_.SetValue(state); }
    // The finger goes down on the entry (a new press replaces the one before) and comes up.
    void PointerDown();
    void PointerUp();

protected:
    void Awake() override;

private:
    void ShowState(ShopCustomizeItemState state);
    void LongPress();
    void ShortPress();

    engine::Subject<engine::Unit> purchaseSubject_, selectSubject_, detailSubject_;
    engine::ReactiveProperty<ShopCustomizeItemState> itemState_{ShopCustomizeItemState::Lock};
    engine::SerialDisposable pressTimer_;
    bool pressing_ = false;
};

}  // namespace popshop
