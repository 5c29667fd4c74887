// One numbered slot of the storage-tank screen: an owned tank (its flavour's icon, its units of
// its capacity, its grade lamps, the detail button), the next tank for sale (locked, with its
// price and buy button), a slot further on (locked), or an owned tank highlighted.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/EventHandlers.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/ProductData.h"
#include "field/RarityView.h"
#include "core/StorageTank.h"

namespace popshop {

// Holds a slot's state, its emptiness and its detail-button flag in reactive properties, so a
// change can be observed as well as read. The owner numbers and prices the slot through
// Initialize, then drives it with the setters. Taps go the other way: the buy button, the detail
// button and the slot itself each have their own observable.
enum class TankState { Unavailable = 0, Lock = 1, Unlock = 2, Selected = 3 };

class ProductManagementTankView : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Handle<engine::GameObject> selectedIndicateObject, tankObject;
    engine::Handle<engine::ui::Image> popcornImage;
    engine::Handle<engine::Transform> packageImageTarget;
    engine::Handle<engine::ui::Text> tankNumber, tankStock;
    engine::Handle<TankRarityView> rarityView;
    engine::Handle<engine::ui::Button> detailButton;
    engine::Handle<engine::GameObject> arrow, lockedTankObject;
    engine::Handle<engine::ui::Text> lockedTankNumber, price;
    engine::Handle<engine::ui::Button> purchaseButton;
    engine::Handle<engine::GameObject> purchaseButtonDisabledObject;

    void Initialize(int number, int tankPrice);
    void SetData(const StorageTank& tank);
    // Only writes the property; State() and the subscribers of StateObservable() both draw on that
    // one value.
    void SetState(TankState state) { state_.SetValue(state); }
    TankState State() const { return state_.Value(); }
    engine::Observable<TankState> StateObservable() const { return state_.AsObservable(); }
    // Starts at 0, while SetTanks numbers from 1, so 0 marks a slot not yet numbered.
    int TankNumber() const { return tankNumberInt_; }
    bool IsEmpty() const { return isEmply_.Value(); }
    void SetCanBuy(bool canBuy);
    // A plain flag without a stream: a caller has to ask again after a change.
    bool CanBuy() const { return canBuy_; }
    void SetPurchaseButtonActive(bool active);
    void SetDetailButtonActive(bool active) { detailButtonActive_.SetValue(active); }
    void SetArrow(bool active);

    engine::Observable<engine::Unit> PurchaseButtonObservable() const;
    engine::Observable<engine::Unit> DetailButtonObservable() const;
    // The event carries no slot number, so a subscriber to several slots must remember which one
    // it subscribed to, for example through TankNumber().
    engine::Observable<engine::Unit> TankClickObservable() const { return tankClick_.AsObservable(); }

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowState(TankState state);
    void ShowDetailButton();

    engine::Color redColor_, defaultColor_;
    bool canBuy_ = false;
    std::vector<std::shared_ptr<ProductData>> productList_;
    int tankNumberInt_ = 0;
    // Starts false, so IsEmpty() on a fresh slot does not yet say that the tank holds anything.
    engine::ReactiveProperty<bool> isEmply_{false};
    engine::ReactiveProperty<bool> detailButtonActive_{false};
    engine::ReactiveProperty<TankState> state_{TankState::Unavailable};
    engine::Subject<engine::Unit> tankClick_;
};

}  // namespace popshop
