// Drawing the cart's packages.
#include "market/MarketCartView.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/Const.h"
#include "core/SpreadsheetDataManager.h"
#include "core/TransformExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Time.h"
#include "engine/rx/FrameStreams.h"
#include "market/MarketPopcornView.h"

namespace popshop {

// Builds a package object from a unit's data row under each cart place, clearing the place first.
// Initialize has to run before a draw, because Refill looks flavours up in productDataList and
// draws nothing for one it can't find. A redraw resets the cart, then either fills it in one go or
// lets a frame subscription add the packages as their times come. That subscription sits in
// pendingRefills_, tied here to the component's life, so a later redraw or reset ends it.
void MarketCartView::Awake() { pendingRefills_.AddTo(*this); }

void MarketCartView::Initialize() {
    productDataList = SpreadsheetDataManager::Instance().GetBaseDataList<ProductData>(Const::ProductDataSheet);
}

engine::Transform& MarketCartView::PositionAt(int position) const {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index. An
    // empty handle counts as a missing place.
    if (position < 0 || position >= static_cast<int>(popcornPositions.size()) || !popcornPositions[static_cast<std::size_t>(position)])
        throw std::out_of_range("MarketCartView: no place for display position " + std::to_string(position));
    return *popcornPositions[static_cast<std::size_t>(position)];
}

void MarketCartView::ResetDisplay() {
    // Stops a running animated redraw first; its later steps would otherwise put old packages back
    // into the emptied places.
    pendingRefills_.Set({});
    for (auto& position : popcornPositions)
        if (auto* place = position.get()) TransformExtensions::DestroyAllChildrens(*place);
}

void MarketCartView::SetStock(const std::vector<Placement>& stock, bool animate) {
    ResetDisplay();
    if (!animate) {
        for (const auto& [position, record] : stock) Refill(position, record, false);
        return;
    }
    // The i-th package goes on i × 0.05 s after this call.
    auto queue = std::make_shared<std::vector<Placement>>(stock);
    // Shared, because the lambda is copied into the subscription and all copies must advance the
    // same counter.
    auto next = std::make_shared<std::size_t>(0);
    const double start = engine::Time::timeAsDouble();
    auto place = [this, queue, next, start] {
        const double elapsed = engine::Time::timeAsDouble() - start;
        // At 0.12 s the packages 0, 1 and 2 are due (0, 0.05 and 0.10 s), so a slow frame catches
        // up on several. The small tolerance keeps rounding from delaying one by a frame.
        while (*next < queue->size() && static_cast<double>(*next) * RefillStepSeconds <= elapsed + 1e-6) {
            const auto& [position, record] = (*queue)[(*next)++];
            Refill(position, record, true);
        }
    };
    // Package 0 is due at once, so a list of one needs no subscription.
    place();
    if (*next < queue->size())
        pendingRefills_.Set(engine::rx::EveryUpdate()
                                .TakeWhile([queue, next](std::int64_t) { return *next < queue->size(); })
                                .Subscribe([place](std::int64_t) { place(); }));
}

void MarketCartView::Refill(int position, const ProductStockData& record, bool animate) {
    engine::Transform& place = PositionAt(position);
    TransformExtensions::DestroyAllChildrens(place);
    const auto row = std::find_if(productDataList.begin(), productDataList.end(),
                                  [&](const auto& p) { return p->id == record.FlavorId; });
    if (row == productDataList.end()) return;
    const engine::ObjectTemplate* prefab = (*row)->GetMarketPrefab();
    if (!prefab) return;
    auto& package = engine::Object::Instantiate(*prefab, &place);
    if (auto* view = package.GetComponent<MarketPopcornView>()) {
        view->ChangeRarity(record.Rarity);
        view->SetActive(true, animate);
    }
}

// Throws for a position without a place, as Refill does.
void MarketCartView::SellStock(int position) { TransformExtensions::DestroyAllChildrens(PositionAt(position)); }

}  // namespace popshop
