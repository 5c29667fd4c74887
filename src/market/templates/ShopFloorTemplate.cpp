// Assembling the shop floor on the persistent root.
#include "market/templates/ShopFloorTemplate.h"

#include "engine/core/ObjectTemplate.h"
#include "market/BrotherPinkView.h"
#include "market/CustomerController.h"
#include "market/CustomerData.h"
#include "market/CustomerFlow.h"
#include "market/CustomerSetting.h"
#include "market/Market.h"
#include "market/templates/MarketTemplates.h"

namespace popshop::market {

// Adds the shop floor's components to the given root and connects them to each other, with the
// market component holding the links to the flow, slots, looks and settings. Customer looks, the
// customer walker and the pink brother come from the template registry, so RegisterMarketTemplates
// must have run before this.
void BuildShopFloor(engine::GameObject& root) {
    auto& setting = root.AddComponent<CustomerSetting>();
    auto& looks = root.AddComponent<CustomerData>();
    for (const auto& path : NormalCustomerLooks())
        if (const auto* look = engine::ObjectTemplates::Find(path)) looks.normalCustomerList.push_back(look);
    // A path without a registered template is skipped, so the list holds no null entries but may
    // be shorter than the list of looks.
    for (const auto& path : SpecialCustomerLooks())
        if (const auto* look = engine::ObjectTemplates::Find(path)) looks.specialCustomerList.push_back(look);
    auto& flow = root.AddComponent<CustomerFlow>();

    auto& slots = engine::GameObject::Create("OrderPositions", &root.transform());
    int index = 0;
    for (engine::Vector2 at : OrderSlots) {
        // Slots are named in the order of OrderSlots, from "OrderPosition0" at x -1.6 to
        // "OrderPosition2" at x 1.6. Their child order under the parent is the same.
        auto& slot = engine::GameObject::Create("OrderPosition" + std::to_string(index++), &slots.transform());
        slot.transform().SetLocalPosition({at.x, at.y, 0.f});
    }

    auto& market = root.AddComponent<Market>();
    market.customerFlow = &flow;
    market.orderPosisionObject = &slots;
    market.customerData = &looks;
    market.customerSetting = &setting;
    market.customerControllerPrefab = engine::ObjectTemplates::Find(CustomerControllerPrefab);

    auto& pink = root.AddComponent<BrotherPinkView>();
    // The walker is an empty object; its figure comes from the template assigned on the next line.
    pink.pinkTransform = &engine::GameObject::Create("BrotherPink", &root.transform()).transform();
    pink.animatorPrefab = engine::ObjectTemplates::Find(PinkBrotherLook);
    pink.walkSideBottomPos = CustomerController::DefaultWalkSideBottomPos;
}

}  // namespace popshop::market
