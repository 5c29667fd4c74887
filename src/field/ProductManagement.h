// The storage-tank screen's controller (scene ProductManagement): shows the saved tanks in up to
// seven numbered slots, sells the next tank, swaps two tanks by two taps, switches the shelf's
// refill mode, gives one tank's contents for tasting and opens a tank's details. The shop floor
// stands still while the screen is open. Slots are known by their numbers only, so a purchase
// that grows the tank list never leaves a stale slot behind.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Button.h"
#include "field/ProductManagementView.h"
#include "field/TastingView.h"
#include "shop/ShopData.h"

namespace popshop {

enum class ManagementState { None = 0, Replacing = 1, Tasting = 2 };

class ProductManagement : public engine::Component {
public:
    static inline const std::vector<int> PriceList{0, 500, 1000, 3000, 5000, 7000, 9000};
    static constexpr int ManagementTutorial = 9;  // conversation id
    static constexpr double levelUpWatchDelay = 0.4;
    // What the tank screen asks of the market above it, which fills these in when it registers:
    // the shop floor pauses while the screen is shown, and the pink brother goes to the tasting.
    static inline std::function<void(bool)> PauseMarket;
    static inline std::function<void()> StartTasting;

    engine::Handle<engine::ui::Button> tastingButton;
    engine::Handle<engine::GameObject> tastingDisabledObject;
    engine::Handle<ProductManagementView> view;

    void Tasting(int tankNumber);
    void ClearSelectedTank();
    void ChangeAllTankInteractable(bool active);
    void SetActiveTastingButton(bool active);

    ManagementState State() const { return state_.Value(); }
    void SetState(ManagementState state) { state_.SetValue(state); }
    const TastingView::Choice& SelectedTank() const { return selectedTank_.Value(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    ProductManagementTankView* Slot(int number) const;
    std::shared_ptr<ProductData> FlavourOf(int flavorId) const;
    void FollowSlot(ProductManagementTankView& slot, int tankCount);
    void OnTankTap(int number);
    void OnStateChanged(ManagementState state);
    void Swap(int first, int second);
    void Purchase(int number, int price);
    void OpenDetail(int number);
    void TastingAction();
    bool AnyTankHoldsStock() const;

    engine::ReactiveProperty<ManagementState> state_{ManagementState::None};
    engine::ReactiveProperty<TastingView::Choice> selectedTank_{TastingView::Choice{0, nullptr}};
    std::optional<int> pairingFirst_;  // the slot the swap in progress started from
    std::vector<std::shared_ptr<ProductData>> products_;
    std::shared_ptr<ShopData> tankRow_;
};

}  // namespace popshop
