// The bulk-order dialog: showing the order and its slots, sending an item to cooking, delivery
// with its reward, and cancel.
//
// Index: opening the dialog · the bonus · the order and its slots · delivery and its reward ·
// cancel.
#include "kitchen/BulkOrder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"
#include "kitchen/BulkOrderAchievedView.h"
#include "kitchen/BulkOrderCancelView.h"
#include "kitchen/BulkOrderCharacter.h"
#include "kitchen/BulkOrderItemView.h"
#include "kitchen/BulkOrderItems.h"
#include "kitchen/CookingResult.h"
#include "kitchen/PopcornGameManager.h"
#include "kitchen/ProductViewType.h"
#include "kitchen/RecipeDetailView.h"
#include "market/BrotherPinkView.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"
#include "shop/CoinManager.h"
#include "shop/HeartMeter.h"

namespace popshop {

// ---- opening the dialog ----

void BulkOrder::ShowDialog(std::function<void()> /*onComplete*/, std::function<void()> onAchieved,
                           std::function<void()> onCancel) {
    // Tapping a slot's cooking button stores this tag as BulkOrder. Removing it here keeps a
    // choice from an earlier visit from carrying over.
    LocalCacheManager::Remove(Const::ProductViewTypeTag);
    // Both actions wait in the cache until RunStored takes one out, on delivery or on cancel.
    LocalCacheManager::Save<std::function<void()>>(AchievedCallbackTag, std::move(onAchieved));
    LocalCacheManager::Save<std::function<void()>>(CancelCallbackTag, std::move(onCancel));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::BulkOrder, SceneType::Default);
}

// ---- the bonus ----

int BulkOrder::CalcBonus(const std::vector<std::shared_ptr<RarityData>>& rarityList,
                         const std::vector<BulkOrderResultData>& resultData, int heart) {
    float sum = 0.f;
    bool perfect = false;
    for (const auto& result : resultData) {
        // Normal items add nothing to the sum but still count in the divisor below, so they lower
        // the average.
        if (result.Rarity == ProductRarity::Normal) continue;
        perfect = true;
        // The factor stays 0 when no row matches the rarity, so such an item adds nothing.
        float factor = 0.f;
        for (const auto& row : rarityList)
            if (row && row->Rarity() == result.Rarity) {
                factor = row->bulkOrderBonus;
                break;
            }
        sum += factor * static_cast<float>(heart);
    }
    // This also covers an empty result list, which would otherwise lead to a division by zero.
    if (!perfect) return 0;
    // With three results, one of them above Normal with a factor of 0.5, and 10 hearts, the sum is
    // 5 and 5 / 3 = 1.67 is rounded up to 2.
    return static_cast<int>(std::ceil(sum / static_cast<float>(resultData.size())));
}

// ---- the order and its slots ----

namespace {

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// Finds the cooked result for a slot number, or null while the slot is not cooked. The pointer
// leads into the live progress list and must not be kept across a change to it.
const BulkOrderResultData* CookedSlot(int number) {
    for (const auto& cooked : GameDataManager::GameData().CompletedProductList)
        if (cooked.Number == number) return &cooked;
    return nullptr;
}

// Runs the opener's action stored under the tag, once.
void RunStored(const std::string& tag) {
    auto callback = LocalCacheManager::Load<std::function<void()>>(tag, {});
    // Removed before the call, so an action that stores a new one under the same tag does not have
    // it erased afterwards.
    LocalCacheManager::Remove(tag);
    if (callback) callback();
}

}  // namespace

bool BulkOrder::CanDeliver() const { return canDeliver_; }

engine::SpritePtr BulkOrder::CallerPortrait(const BulkOrderCharacter* character, int index, bool thanks) {
    if (!character) return nullptr;
    const auto& list = thanks ? character->thanksIconList : character->normalIconList;
    // The index comes from the progress record and may not fit the lists set up in this dialog. A
    // bad one gives a warning and no portrait instead of a read outside the list.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::Warning("BulkOrder: the saved caller " + std::to_string(index) + " is not among the dialog's callers");
        return nullptr;
    }
    return thanks ? character->GetThanksIcon(index) : character->GetNormalIcon(index);
}

void BulkOrder::Start() {
    if (auto* button = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*button), [this] {
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::BulkOrder);
        });

    const GameData& data = GameDataManager::GameData();
    order_ = BulkOrderItems::FindOrder(data.OrderIdInProgress);
    // The dialog still opens without an order: the slots hide, delivery stays disabled, and the
    // close button works.
    if (!order_) engine::Log::Warning("BulkOrder: no order row " + std::to_string(data.OrderIdInProgress) + "; nothing to show");
    auto* character = bulkOrderCharacter.get();
    auto* portrait = orderCharacterImage.get();
    if (order_) {
        if (const auto text = BulkOrderItems::FindText(data.OrderTextId))
            if (auto* t = messageText.get()) t->SetText(text->RequestText());
        if (auto* t = coinText.get()) t->SetText(engine::Format("{0}", order_->rewardCoin));
        if (auto* t = heartText.get()) t->SetText(engine::Format("{0}", order_->rewardHeart));
        if (portrait) portrait->sprite = CallerPortrait(character, data.OrderIconIndex, false);
        LocalCacheManager::Save<OrderRow>(BulkOrderData::DataTag, order_);
    }

    // The confirmation can answer after this dialog has been destroyed, so its callback holds a
    // handle and checks it first.
    engine::Handle<BulkOrder> self(*this);
    if (auto* button = cancelButton.get())
        OnClickAsObservable(*button)
            .ThrottleFirst(TapThrottleSeconds)
            .Subscribe([self](engine::Unit) {
                BulkOrderCancelView::ShowDialog([self] {
                    if (auto* dialog = self.get()) dialog->Cancel();
                });
            })
            .AddTo(*this);

    const int cooked = static_cast<int>(data.CompletedProductList.size());
    const int wanted = order_ ? order_->ProductCount() : 0;
    // Replaces the normal portrait set above once each product of the order is cooked.
    if (order_ && cooked == wanted && portrait) portrait->sprite = CallerPortrait(character, data.OrderIconIndex, true);
    // Delivery needs all products cooked and the order not yet among the delivered, so reopening a
    // delivered order does not offer it again.
    canDeliver_ = order_ && cooked == wanted && !Contains(data.DeliveredOrder, order_->id);
    if (auto* button = deliveredButton.get()) {
        button->SetInteractable(canDeliver_);
        OnClickAsObservable(*button)
            .ThrottleFirst(TapThrottleSeconds)
            .Subscribe([this](engine::Unit) { Deliver(); })
            .AddTo(*this);
    }
    // Shown exactly when delivery is not possible, as the counterpart of the button's interactable
    // state.
    if (auto* o = disabledButtonObject.get()) o->SetActive(!canDeliver_);
    ShowSlots();
}

void BulkOrder::ShowSlots() {
    const engine::Handle<BulkOrderItemView> views[] = {itemView1, itemView2, itemView3};
    for (int number = 1; number <= 3; ++number) {
        auto* view = views[number - 1].get();
        if (!view) continue;
        std::optional<ProductData> product;
        // Slot numbers start at 1 and the list at 0. The index is not checked against the size, so
        // an order has to supply three entries, even where a slot has no product.
        if (order_) product = BulkOrderItems::ItemProduct(order_->OrderList()[static_cast<std::size_t>(number - 1)]);
        view->gameObject().SetActive(product.has_value());
        if (!product) continue;
        view->SetData(*product, number);
        // A cooked slot shows its grade. For an open one, CheckAmount decides whether the cooking
        // button is active.
        if (const auto* cooked = CookedSlot(number)) view->SetCooked(cooked->Rarity);
        else view->SetButtonActive(view->CheckAmount(*product));
        view->CookingButton()
            .ThrottleFirst(TapThrottleSeconds)
            .Subscribe([number, item = std::make_shared<ProductData>(*product)](engine::Unit) {
                // The view type, slot number and product must all be cached before the recipe
                // dialog opens, since ShowDialog is given none of them.
                LocalCacheManager::Save<ProductViewType>(Const::ProductViewTypeTag, ProductViewType::BulkOrder);
                LocalCacheManager::Save<int>(CookingResult::BulkOrderMaterialNumberTag, number);
                // Each tap hands out a fresh copy, so changes made to it while cooking do not
                // reach the next tap.
                LocalCacheManager::Save<std::shared_ptr<ProductData>>(PopcornGameManager::CookingDataTag, std::make_shared<ProductData>(*item));
                RecipeDetailView::ShowDialog({});
            })
            .AddTo(*view);
    }
}

// ---- delivery and its reward ----

namespace {

// Books a delivered order's reward once: coins into the wallet (they fly from `coinPos`), hearts
// pending until their flight from `heartPos` has arrived, the order among the delivered (the
// level cleared with its last), all saved. An order already delivered pays nothing again.
void BookReward(const BulkOrderData& order, engine::Vector3 coinPos, engine::Vector3 heartPos) {
    GameData& data = GameDataManager::GameData();
    // Both tests are needed: the last order of a level empties DeliveredOrder below, and from then
    // on only AchievedOrderLevel shows that it was paid.
    if (Contains(data.DeliveredOrder, order.id) || data.AchievedOrderLevel >= order.shopLevel) {
        engine::Log::Warning("BulkOrder: order " + std::to_string(order.id) + " was delivered already; no second reward");
        return;
    }
    // The bonus is worked out from the order's hearts but paid in coins. A bonus of 2 on a reward
    // of 100 coins pays 102.
    const int coins = BulkOrder::CalcBonus(BulkOrderItems::Rarities(), data.CompletedProductList, order.rewardHeart) +
                      order.rewardCoin;
    if (CoinManager::ExistsInstance()) {
        CoinManager& wallet = CoinManager::Instance();
        wallet.AddCoinForBulkOrder(coins, coinPos);
        // With a wallet present, its total is copied into the record, so the two agree when the
        // record is saved. Without one, the record is raised directly.
        data.SetCoin(wallet.OwnCoin());
    } else {
        data.SetCoin(data.Coin() + coins);
    }

    const int hearts = order.rewardHeart;
    // The hearts are entered as pending before the flight starts, because the save below can
    // happen before they arrive.
    data.WaitAddHeart += hearts;
    // Captures only the count and fetches the record again when it runs, so it does not depend on
    // the dialog or the order.
    auto moveHearts = [hearts] { GameDataManager::GameData().MoveHeart(hearts); };
    if (HeartMeter::ExistsInstance()) HeartMeter::Instance().AddHeartForBulkOrder(heartPos, moveHearts);
    else moveHearts();

    data.OrderConditionCount = 0;
    data.DeliveredOrder.push_back(order.id);
    ++data.BulkOrderDeliveredCount;
    ++data.DailyBulkOrderDeliveredCount;
    // With a maxOrder of 3, the third delivery clears the list and marks the level as achieved,
    // which leaves the list empty for the next level's orders.
    if (static_cast<int>(data.DeliveredOrder.size()) == order.maxOrder) {
        data.DeliveredOrder.clear();
        data.AchievedOrderLevel = order.shopLevel;
    }
    GameDataManager::SaveGameData();
}

}  // namespace

void BulkOrder::Deliver() {
    // The flag is cleared in the same step that tests it, so a second tap cannot open the reward
    // dialog again.
    if (!std::exchange(canDeliver_, false)) return;
    const OrderRow order = order_;
    // The callback captures the order and not this dialog. The reward is booked and saved before
    // the opener's action runs, so that action sees the updated record.
    BulkOrderAchievedView::ShowDialog([order](engine::Vector3 coinPos, engine::Vector3 heartPos) {
        BookReward(*order, coinPos, heartPos);
        RunStored(AchievedCallbackTag);
        TransitionManager::Instance().UnloadScene(GameScenes::BulkOrder);
    });
    // The dialog is only hidden here. Its scene stays loaded until the callback above unloads it.
    transform().SetLocalScale(engine::Vector3::zero());
    if (backgroundAnimator) backgroundAnimator(DialogClosing::CloseTrigger);
}

// ---- cancel ----

void BulkOrder::Cancel() {
    // The flag makes cancelling a one-time step. A second confirmation would otherwise add the
    // tasting customers again.
    if (!order_ || cancelled_) return;
    cancelled_ = true;
    GameData& data = GameDataManager::GameData();
    // Goes through the slots in the order's own sequence. If none is cooked, no tasting customers
    // are added.
    for (const auto& item : order_->OrderList())
        if (CookedSlot(item.number)) {
            data.AddTastingCustomerCount(item.count);  // only the first cooked slot counts
            break;
        }
    data.CancelOrderId = data.OrderIdInProgress;
    data.OrderConditionCount = 0;
    // Saved before the tasting starts and before the opener's action, so both work from the
    // cancelled state.
    GameDataManager::SaveGameData();
    if (BrotherPinkView::ExistsInstance()) BrotherPinkView::Instance().StartTasting();
    RunStored(CancelCallbackTag);
    // The dialog can still receive a tap while it closes, and this keeps the cancelled order from
    // being delivered then.
    canDeliver_ = false;
    DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::BulkOrder);
}

}  // namespace popshop
