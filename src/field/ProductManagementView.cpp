/*
 * Taps and outside calls both go through SetRefillType into refillType_, and one subscription
 * redraws the switch from it, so the two sides cannot disagree.
 */
#include "field/ProductManagementView.h"

#include "engine/rx/Rx.h"
#include "shell/UiStreams.h"

namespace popshop {

void ProductManagementView::Awake() { refillType_.AddTo(*this); }

void ProductManagementView::Start() {
    if (auto* button = oneByOneOff.get())
        OnClickAsObservable(*button).Subscribe([this](engine::Unit) { SetRefillType(ProductRefillMode::OneByOne); }).AddTo(*this);
    if (auto* button = tankByTankOff.get())
        OnClickAsObservable(*button)
            .Subscribe([this](engine::Unit) { SetRefillType(ProductRefillMode::TankByTank); })
            .AddTo(*this);
    refillType_
        .Subscribe([this](ProductRefillMode mode) {
            const bool oneByOne = mode == ProductRefillMode::OneByOne;
            if (auto* on = oneByOneOn.get()) on->SetActive(oneByOne);
            // The off side is a button handle, so its whole object is toggled: under OneByOne this
            // one hides and tankByTankOff becomes the tappable side.
            if (auto* off = oneByOneOff.get()) off->gameObject().SetActive(!oneByOne);
            if (auto* on = tankByTankOn.get()) on->SetActive(!oneByOne);
            if (auto* off = tankByTankOff.get()) off->gameObject().SetActive(oneByOne);
        })
        .AddTo(*this);
}

const std::vector<engine::Handle<ProductManagementTankView>>& ProductManagementView::SetTanks(
    const std::vector<int>& priceList) {
    // Stops at the shorter list: with 5 slots and 3 prices, slots 4 and 5 stay uninitialized yet
    // are still returned.
    for (std::size_t i = 0; i < tankList.size() && i < priceList.size(); ++i)
        if (auto* slot = tankList[i].get()) slot->Initialize(static_cast<int>(i) + 1, priceList[i]);
    return tankList;
}

}  // namespace popshop
