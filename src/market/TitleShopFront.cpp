// The title's walkers and decorations.
#include "market/TitleShopFront.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/rx/OwnerStreams.h"
#include "market/CustomerData.h"
#include "market/CustomerFigure.h"
#include "market/Market.h"
#include "market/MarketView.h"
#include "market/scenes/StallScene.h"
#include "market/templates/MarketTemplates.h"
#include "shell/ShellHooks.h"
#include "shell/Title.h"

namespace popshop {

// Builds the title's street and sends walkers along it. InstallTitleHooks connects the title to
// this code: one hook builds the street, the other two look up the TitleShopFront on the title's
// object and forward to it. BuildStreet creates that component and gives it the looks, the walker
// template and the stall view, which SpawnWalker and SetAllItem then use. A walker removes itself
// once its walk along the street has ended.
void TitleShopFront::SpawnWalker() {
    if (!customerControllerPrefab || !Market::ExistsInstance()) return;
    // One roll gives both the order and the special flag, so the look is drawn from the list that
    // matches the order.
    const auto [isSpecial, orderCount] = Market::Instance().GetCustomerData(CustomerType::Walker);
    const engine::ObjectTemplate* look = nullptr;
    if (auto* looks = customerData.get()) look = isSpecial ? looks->ChooseSpecialPrefab() : looks->ChooseNormalPrefab();

    auto& object = engine::Object::Instantiate(*customerControllerPrefab, &transform());
    auto* walker = object.GetComponent<CustomerController>();
    if (!walker) return;
    // Subscribed before Setup and the change to Walk, so an end reported from then on is seen.
    // Skip(1) drops the first value the stream delivers, which therefore cannot remove the walker.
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
    // The order and the look are set before the walk starts and the figure is generated. The look
    // is still null when there is no customerData.
    walker->OrderCount = orderCount;
    walker->CustomerPrefab = look;
    walker->ChangeCustomerState(CustomerState::Walk);
    CustomerFigure::Generate(transform(), *walker);
}

namespace {

// The camera frames the stall's signboard to the street's far kerb between the logo and the prompt.
constexpr float kCameraCentreY = 3.6f;
// With the centre at 3.6 the view reaches from y = -6.3 to y = 13.5.
constexpr float kCameraHalfHeight = 9.9f;

// A look that is not registered is left out, and the rest of the street is still built.
void PlaceLook(engine::Transform& parent, const char* look, engine::Vector3 at) {
    if (const auto* prefab = engine::ObjectTemplates::Find(look))
        engine::Object::Instantiate(*prefab, &parent).transform().SetLocalPosition(at);
}

}  // namespace

engine::GameObject& TitleShopFront::BuildStreet() {
    market::BuildFloorCamera(nullptr, kCameraCentreY, kCameraHalfHeight);
    auto& floor = engine::GameObject::Create("Title");
    market::BuildStreetBackdrop(floor.transform());
    auto& view = market::BuildStall(floor.transform());
    PlaceLook(floor.transform(), market::BlueBrotherLook, market::BlueBrotherPlace);
    PlaceLook(floor.transform(), market::PinkBrotherLook, {-2.6f, -0.3f, 0.f});

    // Looks that are not found are skipped, so no null template gets into either list.
    auto& looks = floor.AddComponent<CustomerData>();
    for (const auto& path : market::NormalCustomerLooks())
        if (const auto* look = engine::ObjectTemplates::Find(path)) looks.normalCustomerList.push_back(look);
    for (const auto& path : market::SpecialCustomerLooks())
        if (const auto* look = engine::ObjectTemplates::Find(path)) looks.specialCustomerList.push_back(look);
    auto& front = floor.AddComponent<TitleShopFront>();
    front.customerData = &looks;
    // Null when the template is not registered; SpawnWalker then returns at once.
    front.customerControllerPrefab = engine::ObjectTemplates::Find(market::CustomerControllerPrefab);
    front.marketView = &view;
    return floor;
}

void TitleShopFront::SetAllItem() {
    if (auto* view = marketView.get()) view->SetAllItem();
}

void TitleShopFront::InstallTitleHooks() {
    ShellHooks::Get().buildTitleStreet = BuildStreet;
    // The hook finds the front through the title's own object, so Title has to sit on the object
    // that BuildStreet returned; otherwise the call does nothing.
    Title::SpawnWalker = [](Title& title) {
        if (auto* front = title.GetComponent<TitleShopFront>()) front->SpawnWalker();
    };
    Title::SetAllItem = [](Title& title) {
        if (auto* front = title.GetComponent<TitleShopFront>()) front->SetAllItem();
    };
}

}  // namespace popshop
