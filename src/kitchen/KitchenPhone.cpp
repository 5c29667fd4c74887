// The kitchen's phone: the check for a ringing order, accepting a call, and reopening the order.
#include "kitchen/KitchenManager.h"

#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "engine/base/Log.h"
#include "kitchen/BulkOrder.h"
#include "kitchen/BulkOrderNotifyView.h"
#include "shell/SoundManager.h"

namespace popshop {

// Decides what a tap on the phone does and carries an order from ringing to accepted.
// CheckOrderAndSetPhoneTap gives a ready order a tap that leads to AcceptOrder, which records the
// order, saves it, shows the notice and passes the phone on to SetPhoneTap. From then on a tap
// reopens the order dialog through BulkOrderShowDialogWithSetup. Both kinds of tap are kept in
// tapPhoneDisposable_.
BulkOrderCheck KitchenManager::CheckBulkOrder() const {
    return BulkOrderOffer::Check(BulkOrderOffer::Rows(), GameDataManager::GameData());
}

void KitchenManager::CheckOrderAndSetPhoneTap() {
    const GameData& data = GameDataManager::GameData();
    const BulkOrderRows rows = BulkOrderOffer::Rows();
    const bool open = BulkOrderOffer::IsOpen(rows, data);
    const BulkOrderCheck check = BulkOrderOffer::Check(rows, data);
    auto* phone = orderIndicatorView.get();
    if (phone) phone->SetIndicate(check.ready, !open);
    if (check.ready) {
        SoundManager::Instance().StopSE(PhoneSound);
        if (!phone) return;
        // Take(1) lets one tap through, so a double tap cannot accept twice. The check is captured
        // by value, so the tap accepts the order found here.
        tapPhoneDisposable_.Set(phone->TappedPhone().Take(1).Subscribe(
            [this, check](engine::Unit) { AcceptOrder(check.nextOrderId, check.nextOrderLevel); }));
    } else if (!BulkOrderOffer::IsCancelled(data)) {
        SetPhoneTap();
    }
}

void KitchenManager::SetPhoneTap() {
    // Cleared before the view is looked up, so a missing phone does not keep an earlier handler.
    tapPhoneDisposable_.Set(engine::Disposable());
    auto* phone = orderIndicatorView.get();
    if (!phone) return;
    tapPhoneDisposable_.Set(phone->TappedPhone()
                                .ThrottleFirst(PhoneThrottleSeconds)
                                .Subscribe([this](engine::Unit) { BulkOrderShowDialogWithSetup(); }));
}

void KitchenManager::BulkOrderShowDialogWithSetup() {
    // The callback can outlive the kitchen, so it keeps a handle and looks the kitchen up again
    // when it runs.
    engine::Handle<KitchenManager> self(*this);
    auto settled = [self] {
        auto* kitchen = self.get();
        if (!kitchen) return;
        if (auto* phone = kitchen->orderIndicatorView.get()) {
            phone->SetIndicate(false, true);
            phone->SetBadgeActive(false);
        }
    };
    BulkOrder::ShowDialog({}, settled, settled);
}

void KitchenManager::AcceptOrder(int nextOrderId, int nextOrderLevel) {
    GameData& data = GameDataManager::GameData();
    const BulkOrderRows rows = BulkOrderOffer::Rows();
    const BulkOrderData* next = BulkOrderOffer::FindRow(rows, nextOrderId);
    // An unknown id leaves before the game data is touched.
    if (!next) return;
    const BulkOrderTextRows callTexts = BulkOrderOffer::CallTexts(BulkOrderOffer::TextRows(), nextOrderLevel);
    if (callTexts.empty()) engine::Log::Warning("BulkOrder: no call text for order level " + std::to_string(nextOrderLevel));

    data.CompletedProductList.clear();
    // An order cancelled before and accepted again is open again, not cancelled at once.
    if (data.CancelOrderId == nextOrderId) data.CancelOrderId = 0;
    data.OrderIdInProgress = nextOrderId;
    // The old OrderTextId is read to choose the next text before it is overwritten.
    data.OrderTextId = BulkOrderOffer::NextTextId(callTexts, data.OrderTextId);
    GameDataManager::SaveGameData();
    // The cache stores a shared pointer and next is a bare one, so the rows are searched again for
    // the owning entry.
    for (const auto& row : rows)
        if (row->id == nextOrderId) LocalCacheManager::Save<std::shared_ptr<BulkOrderData>>(BulkOrderData::DataTag, row);

    engine::Handle<KitchenManager> self(*this);
    BulkOrderNotifyView::ShowDialog([self] {
        if (auto* kitchen = self.get()) kitchen->BulkOrderShowDialogWithSetup();
    });
    SetPhoneTap();
    // The second argument stands for no open order, as in the check above, so it is false now.
    if (auto* phone = orderIndicatorView.get()) phone->SetIndicate(false, false);
}

}  // namespace popshop
