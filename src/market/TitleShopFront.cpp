// The title's walkers and decorations.
#include "market/TitleShopFront.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/rx/OwnerStreams.h"
#include "market/CustomerData.h"
#include "market/CustomerFigure.h"
#include "market/Market.h"
#include "market/MarketView.h"
#include "shell/Title.h"

namespace popshop {

void TitleShopFront::SpawnWalker() {
    if (!customerControllerPrefab || !Market::ExistsInstance()) return;
    const auto [isSpecial, orderCount] = Market::Instance().GetCustomerData(CustomerType::Walker);
    const engine::ObjectTemplate* look = nullptr;
    if (auto* looks = customerData.get()) look = isSpecial ? looks->ChooseSpecialPrefab() : looks->ChooseNormalPrefab();

    auto& object = engine::Object::Instantiate(*customerControllerPrefab, &transform());
    auto* walker = object.GetComponent<CustomerController>();
    if (!walker) return;
    walker->MoveEndObservable()
        .AsObservable()
        .Skip(1)
        .DistinctUntilChanged()
        .TakeUntilDestroy(*walker)
        .Subscribe([walker](CustomerMovingType ended) {
            if (ended == CustomerMovingType::WalkSide || ended == CustomerMovingType::WalkSideEat)
                engine::Object::Destroy(&walker->gameObject());
        })
        .AddTo(*walker);
    walker->Setup({engine::Handle<engine::Transform>(&transform())});
    walker->OrderCount = orderCount;
    walker->CustomerPrefab = look;
    walker->ChangeCustomerState(CustomerState::Walk);
    CustomerFigure::Generate(transform(), *walker);
}

void TitleShopFront::SetAllItem() {
    if (auto* view = marketView.get()) view->SetAllItem();
}

void TitleShopFront::InstallTitleHooks() {
    Title::SpawnWalker = [](Title& title) {
        if (auto* front = title.GetComponent<TitleShopFront>()) front->SpawnWalker();
    };
    Title::SetAllItem = [](Title& title) {
        if (auto* front = title.GetComponent<TitleShopFront>()) front->SetAllItem();
    };
}

}  // namespace popshop
