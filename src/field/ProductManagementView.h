// The storage-tank screen's view: the numbered slots in slot order and the shelf-refill switch
// (one by one, or tank by tank), whose chosen side shows lit and whose other side is a button.
#pragma once
#include <vector>

#include "core/GameData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Button.h"
#include "field/ProductManagementTankView.h"

namespace popshop {

class ProductManagementView : public engine::Component {
public:
    std::vector<engine::Handle<ProductManagementTankView>> tankList;  // at most one per slot price
    engine::Handle<engine::GameObject> oneByOneOn, tankByTankOn;
    engine::Handle<engine::ui::Button> oneByOneOff, tankByTankOff;

    // Numbers the slots 1..n with their prices.
    const std::vector<engine::Handle<ProductManagementTankView>>& SetTanks(const std::vector<int>& priceList);
    void SetRefillType(ProductRefillMode mode) { refillType_.SetValue(mode); }
    engine::Observable<ProductRefillMode> RefillType() const { return refillType_.AsObservable(); }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::ReactiveProperty<ProductRefillMode> refillType_{ProductRefillMode::OneByOne};
};

}  // namespace popshop
