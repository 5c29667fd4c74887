// Pairing a look with its walker.
#include "market/CustomerFigure.h"

#include <algorithm>

#include "core/Const.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/rx/OwnerStreams.h"
#include "core/ProductData.h"
#include "market/Market.h"

namespace popshop {

// Builds a scene object for a walker and ties it to the walker's streams. Generate places the
// object, stores the walker, creates the look and only then calls Bind, which needs both handles
// filled. From then on moves, facing, wishes, complaints and purchases arrive as events, while
// LateUpdate reads the position anew.
CustomerFigure& CustomerFigure::Generate(engine::Transform& parent, CustomerController& controller,
                                         std::function<void(CustomerAnimator&)> onPurchased) {
    auto& object = engine::GameObject::Create("Customer", &parent);
    object.transform().SetLocalPosition(controller.transform().localPosition());
    auto& figure = object.AddComponent<CustomerFigure>();
    figure.controller_ = &controller;
    if (controller.CustomerPrefab) {
        auto& look = engine::Object::Instantiate(*controller.CustomerPrefab, &object.transform());
        figure.look_ = look.GetComponent<CustomerAnimator>();
    }
    figure.Bind(std::move(onPurchased));
    return figure;
}

void CustomerFigure::Bind(std::function<void(CustomerAnimator&)> onPurchased) {
    CustomerController& walker = *controller_;
    // Subscribed before the look is checked, so that a figure without a look also goes with its
    // walker.
    engine::rx::OnDestroyAsObservable(walker).Subscribe([this](engine::Unit) { engine::Object::Destroy(&gameObject()); }).AddTo(*this);
    CustomerAnimator* look = look_.get();
    if (!look) return;
    // Look and walker can be destroyed apart from the figure. The handlers below use both handles
    // unchecked, so this filter drops an event once either is gone.
    auto alive = [this](const auto&) { return look_ && controller_; };
    if (Market::ExistsInstance())
        Market::Instance().IsPause.AsObservable().TakeUntilDestroy(*look).Subscribe([look](bool paused) {
            look->IsPause.SetValue(paused);
        }).AddTo(*this);
    // The current move is not skipped: a look made in the middle of a visit starts with the move
    // its walker is making.
    walker.CurrentMovingType().AsObservable().TakeUntilDestroy(walker).Where(alive).Subscribe([this](CustomerMovingType type) {
        look_->SetTrigger(type, controller_->DurationDelta());
    }).AddTo(*this);
    walker.IsDefaultSide().AsObservable().TakeUntilDestroy(walker).Where(alive).Subscribe([this](bool side) {
        look_->SetSide(side);
    }).AddTo(*this);
    // A wish already held is put on the look without opening the bubble. Skip(1) then drops the
    // replay of that same value, so only later wishes open it.
    if (const auto& wish = walker.WantFlavor().Value()) ShowWish(*wish, false);
    walker.WantFlavor().AsObservable().Skip(1).TakeUntilDestroy(walker).Where(alive).Subscribe(
        [this](const std::optional<ProductStockData>& wish) {
            if (wish) ShowWish(*wish, true);
        }).AddTo(*this);
    // Skipping the replayed value keeps a new look from repeating an old complaint. SetComplain
    // forces a notification, so a second complaint arrives even though the value is already true.
    walker.IsComplain().AsObservable().Skip(1).TakeUntilDestroy(walker).Where(alive).Subscribe([this](bool complaining) {
        if (complaining) look_->ShowComplain();
    }).AddTo(*this);
    walker.Purchased().TakeUntilDestroy(walker).Where(alive).Subscribe([this, onPurchased](engine::Unit) {
        look_->HideOrderPopup();
        if (onPurchased) onPurchased(*look_);
    }).AddTo(*this);
}

// Without the sheet manager, a product row for the flavour or a package template, the look keeps
// what it had and no bubble opens.
void CustomerFigure::ShowWish(const ProductStockData& wish, bool showBubble) {
    if (!SpreadsheetDataManager::ExistsInstance()) return;
    const auto products = SpreadsheetDataManager::Instance().GetBaseDataList<ProductData>(Const::ProductDataSheet);
    const auto row = std::find_if(products.begin(), products.end(), [&](const auto& p) { return p->id == wish.FlavorId; });
    if (row == products.end()) return;
    const engine::ObjectTemplate* package = (*row)->GetMarketPrefab();
    if (!package) return;
    look_->SetWantFlavor(*package, wish.Rarity, controller_->OrderCount);
    if (showBubble) look_->ShowWantFlavor();
}

void CustomerFigure::LateUpdate() {
    if (auto* walker = controller_.get()) transform().SetLocalPosition(walker->transform().localPosition());
}

}  // namespace popshop
