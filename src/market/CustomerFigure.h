// What a scene shows of a customer walker: a figure under the scene's own object that copies the
// walker's place every frame and goes when the walker goes, with the walker's look (its
// CustomerAnimator template) following its moves, facing, wish, complaint and purchase. The
// market, title and harness screens make one per walker.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "market/CustomerAnimator.h"
#include "market/CustomerController.h"

namespace popshop {

class CustomerFigure : public engine::Component {
public:
    // A figure for the walker under `parent`; `onPurchased` (may be empty) runs with the look
    // after its bubble hid at each purchase. Good for this frame.
    static CustomerFigure& Generate(engine::Transform& parent, CustomerController& controller,
                                    std::function<void(CustomerAnimator&)> onPurchased = {});

    CustomerController* Controller() const { return controller_.get(); }
    CustomerAnimator* Look() const { return look_.get(); }

protected:
    void LateUpdate() override;

private:
    void Bind(std::function<void(CustomerAnimator&)> onPurchased);
    void ShowWish(const ProductStockData& wish, bool showBubble);

    engine::Handle<CustomerController> controller_;
    engine::Handle<CustomerAnimator> look_;
};

}  // namespace popshop
