// The cooking result: its grade, the pending batch, the four ways on; and the stock placement
// (shelf first, then tanks by free room, surplus dropped).
#include "kitchen/CookingResult.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/Const.h"
#include "core/GameClock.h"
#include "core/GameDataManager.h"
#include "core/GameObjectExtensions.h"
#include "core/LocalCacheManager.h"
#include "core/ScriptLocalization.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/RectTransform.h"
#include "core/BehaviourExtensions.h"
#include "kitchen/RecipeDetailView.h"
#include "market/Market.h"
#include "services/ConstStringKey.h"
#include "services/CryptoPrefs.h"
#include "services/QuenlorAdManager.h"
#include "services/QuenlorAnalyticsManager.h"
#include "shell/SoundManager.h"
#include "shell/TransitionManager.h"
#include "shell/TutorialManager.h"
#include "shell/UiStreams.h"
#include "shell/VibrationManager.h"
#include "shop/CoinGetDialog.h"
#include "shop/CoinManager.h"
#include "shop/GetRewardDialog.h"

namespace popshop {

namespace {

// Shows the grade of a finished pan, records the batch and carries out the player's way on. Start
// takes the recipe and grade from the local cache; after that result_ drives the screen, with
// RecordBatch and SetUI subscribed to it. A normal batch waits in WaitAddStock until a button
// moves it to the shelf and tanks, while a bulk-order batch goes into CompletedProductList.
// Outside the tutorial a normal result pauses the market, and its ways out lift that pause again.
void SetMusicFactor(float factor) {
    if (SoundManager::ExistsInstance()) SoundManager::Instance().ChangeVolumeUniqueBGM(factor);
}

void SetMarketPause(bool pause) {
    if (Market::ExistsInstance()) Market::Instance().IsPause.SetValue(pause);
}

// A shelf entry counts as one unit whatever its Stock field says, because AddStock puts one entry
// on the shelf for each unit.
int TotalStock(const GameData& data) {
    int total = static_cast<int>(data.ShopStock.size());
    for (const StorageTank& tank : data.StorageTanks) total += tank.Stock();
    return total;
}

}  // namespace

void CookingResult::Start() {
    SetMusicFactor(ResultMusicFactor);
    viewType_ = LocalCacheManager::Load<ProductViewType>(Const::ProductViewTypeTag, ProductViewType::Default);
    if (viewType_ != ProductViewType::Default && viewType_ != ProductViewType::BulkOrder)
        throw std::out_of_range("viewType: " + std::to_string(static_cast<int>(viewType_)));
    recipe_ = LocalCacheManager::Load<std::shared_ptr<ProductData>>(PopcornGameManager::CookingDataTag, {});
    resultData_ = LocalCacheManager::Load<PopcornGameManager::ResultData>(PopcornGameManager::CookingResultDataTag);
    // Tested before anything is spent or recorded, since the lines below dereference both.
    if (!recipe_ || !resultData_.rarity) throw std::logic_error("CookingResult: no recipe or no pan grade was handed over");
    result_.SetValue(resultData_.result);
    SetData(*recipe_, *resultData_.rarity, viewType_);
    // Materials are spent once, here, whatever the grade. A later change to Perfect does not spend
    // them again, and CheckMakeOne sees what is left.
    RecipeDetailView::ConsumeMaterial(*recipe_);
    // Subscribed before the tutorial branch, so that a tutorial batch is recorded too, and before
    // the screen's own subscription.
    result_.Subscribe([this](CornResult result) { RecordBatch(result); }).AddTo(*this);

    // The tutorial returns early: it gets neither the perfect offer nor the market pause and shows
    // its own button.
    const bool tutorial = !HasFlag(GameDataManager::GameData().FinishedFlags, TutorialFlag::FirstPlay);
    if (tutorial) {
        StartTutorialFlow(result_.Value());
        return;
    }
    result_.Subscribe([this](CornResult result) {
               SetUI(result, viewType_, CheckMakeOne(result, *recipe_), false);
               if (result != CornResult::Failure && resultData_.hideCorns) resultData_.hideCorns();
           })
        .AddTo(*this);
    if (auto* perfect = perfectButton.get())
        OnClickAsObservable(*perfect)
            .ThrottleFirst(PerfectThrottleSeconds)
            .Subscribe([self = engine::Handle<CookingResult>(*this)](engine::Unit) {
                GetRewardDialog::ShowPerfectPopcornDialog(
                    [self] {
                        // Setting the value runs both subscriptions again: the record takes the
                        // pan's grade and the screen changes to the perfect layout. This also
                        // rescues a failed batch, whose pending stock goes from 0 to the recipe's
                        // volume. The handle covers the case that the view has gone meanwhile.
                        if (auto* result = self.get()) result->result_.SetValue(CornResult::Perfect);
                    },
                    {});
            })
            .AddTo(*this);
    const bool normal = viewType_ == ProductViewType::Default;
    if (normal) {
        // Confirm, MakeOneMore and Discard each lift this pause; a new way out of a normal result
        // must do the same.
        SetMarketPause(true);
        if (auto* ok = okButton.get()) DialogClosing::OnFirstClick(*this, OnClickAsObservable(*ok), [this] { Confirm(); });
        if (auto* one = makeOneButton.get())
            DialogClosing::OnFirstClick(*this, OnClickAsObservable(*one), [this] { MakeOneMore(); });
    } else if (auto* ok = okButton.get()) {
        // A bulk-order batch was recorded when the result came in, so there is no stock to move
        // before leaving.
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*ok),
                                    [] { TransitionManager::Instance().LoadScene(GameScenes::Main); });
    }
    if (auto* discard = destructionButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*discard), [this] { Discard(); });
}

void CookingResult::SetData(ProductData& recipe, const RarityData& rarity, ProductViewType viewType) {
    const std::string name = recipe.Name();
    if (auto* t = popcornText.get()) t->SetText(name);
    if (auto* t = popcornTextPerfect.get()) t->SetText(name);
    if (auto* t = quantityText.get()) t->SetText(engine::Format(QuantityTextFormat, recipe.volume));
    if (auto* coins = coinView.get())
        coins->SetPrice(recipe.GetRarityPrice(ProductRarity::Normal), recipe.GetRarityPrice(rarity.Rarity()));
    if (auto* t = rarityText.get())
        t->SetText(viewType == ProductViewType::BulkOrder ? ScriptLocalization::UI::CookingResultsBulkOrderPerfect()
                                                           : rarity.Text());
    if (auto* badges = rarityView.get()) badges->SetRarity(rarity.Rarity());
    RecipeMaterials::ShowIcon(popcornTarget.get(), recipe.GetLargePrefab());
}

// Writes the batch for the current result and may run again when the result changes. It overwrites
// instead of adding, so a recipe of 20 units that goes from Good to Perfect is still 20 units,
// only with another grade.
void CookingResult::RecordBatch(CornResult result) {
    GameData& data = GameDataManager::GameData();
    // The pan's grade counts only for a Perfect result; a Good one is stored as Normal.
    const ProductRarity rarity = result == CornResult::Perfect ? resultData_.rarity->Rarity() : ProductRarity::Normal;
    if (viewType_ == ProductViewType::Default) {
        data.WaitAddStock.FlavorId = recipe_->id;
        data.WaitAddStock.Stock = result == CornResult::Failure ? 0 : recipe_->volume;
        data.WaitAddStock.Rarity = rarity;
        GameDataManager::SaveGameData();
        return;
    }
    if (result == CornResult::Failure) return;  // its materials are spent all the same
    // The number of the order slot being cooked; BulkOrderItemView compares it with its own number
    // to find its cooked entry.
    const int number = LocalCacheManager::Load<int>(BulkOrderMaterialNumberTag, 0);
    auto entry = std::find_if(data.CompletedProductList.begin(), data.CompletedProductList.end(),
                              [number](const BulkOrderResultData& item) { return item.Number == number; });
    // One entry per slot is the rule. A second entry for the same number would make
    // BulkOrderOffer::AllItemsCooked reach the product count too early.
    if (entry == data.CompletedProductList.end()) {
        data.CompletedProductList.push_back(BulkOrderResultData{number, rarity});
    } else {
        entry->Rarity = rarity;
    }
    GameDataManager::SaveGameData();
}

bool CookingResult::CheckMakeOne(CornResult result, const ProductData& recipe) {
    ProductData room(recipe, 1);
    // For a volume of 10 the tanks must take 20: the finished 10, not yet placed, and the next 10.
    // After a failure nothing is pending and the single batch is enough.
    if (result != CornResult::Failure) room.volume = recipe.volume * 2;  // the pending batch needs room too
    ProductData needs = recipe;
    return RecipeDetailView::CheckTank(room) && RecipeDetailView::CheckAmount(needs).All();
}

void CookingResult::SetUI(CornResult result, ProductViewType viewType, bool isMakeOne, bool isTutorial) {
    // Hides all four buttons first. Outside the tutorial they return after the delay; in the
    // tutorial StartTutorialFlow shows the one it needs.
    for (auto* button : {perfectButton.get(), okButton.get(), destructionButton.get(), makeOneButton.get()})
        if (button) button->gameObject().SetActive(false);
    if (!isTutorial) {
        // A result can change while a reveal is still waiting. Without the stop the old one would
        // fire as well and show the buttons of the former grade.
        BehaviourExtensions::SafeStopRoutine(*this, reveal_);
        const bool normal = viewType == ProductViewType::Default;
        reveal_ = BehaviourExtensions::CallWaitForSeconds(*this, RevealSeconds, [this, result, normal, isMakeOne] {
            auto show = [](engine::Handle<engine::ui::Button>& button, bool shown) {
                if (auto* b = button.get()) b->gameObject().SetActive(shown);
            };
            show(makeOneButton, normal && isMakeOne);
            // Offered after Good and Failure alike, since either can still become Perfect.
            show(perfectButton, result != CornResult::Perfect);
            // Discard and OK exclude each other: a failed batch has nothing to confirm.
            show(destructionButton, result == CornResult::Failure);
            show(okButton, result != CornResult::Failure);
            if (result != CornResult::Failure) {
                QuenlorAnalyticsManager::DesignEvent("Ad", "Impression", "CookSuccess", false, "");
                QuenlorAnalyticsManager::AppFunShow("CompleteButton", "");
            }
            const char* from = result == CornResult::Perfect ? "Push" : "";
            const char* action = result == CornResult::Perfect ? "Perfect" : result == CornResult::Good ? "Complete" : "Fail";
            QuenlorAnalyticsManager::AppOperation("PlayGame", from, action, "", "");
        });
    }
    GameObjectExtensions::SetActive(perfectResultObject, result == CornResult::Perfect);
    GameObjectExtensions::SetActive(glitterEffect, result == CornResult::Perfect);
    GameObjectExtensions::SetActive(goodResultObject, result == CornResult::Good);
    GameObjectExtensions::SetActive(explainObject, result == CornResult::Good);
    GameObjectExtensions::SetActive(failureResultObject, result == CornResult::Failure);
    GameObjectExtensions::SetActive(smokeEffect, result == CornResult::Failure);
    GameObjectExtensions::SetActive(explainWithRarityObject, result == CornResult::Perfect);
    GameObjectExtensions::SetActive(detailObject, result != CornResult::Failure);
    if (result == CornResult::Failure && VibrationManager::ExistsInstance())
        VibrationManager::Instance().PlayVibrationDoubleStrong();
    if (viewType == ProductViewType::BulkOrder) {
        if (auto* coins = coinView.get()) coins->gameObject().SetActive(false);
        // Without the price view the explanation box gets its own height; the width is kept.
        if (auto* explain = explainWithRarityObject.get())
            if (auto* rect = explain->GetComponent<engine::ui::RectTransform>())
                rect->SetSizeDelta({rect->sizeDelta().x, BulkOrderExplainHeight});
    }
    CryptoPrefs::SetInt(SuccessCookKey, CryptoPrefs::GetInt(SuccessCookKey, 0) + 1);
}

void CookingResult::Confirm() {
    GameData& data = GameDataManager::GameData();
    // The batch is placed before the total is taken, so it counts towards the VIP customer's stock
    // threshold.
    MoveStock(data.WaitAddStock);
    // The random draw is made only once the stock reaches the threshold.
    if (TotalStock(data) >= Const::VipCustomerRewardStock && engine::Random::value() <= Const::VipCustomerRewardRate) {
        data.vipCustomerFirstOpen = true;
        data.vipCustomerLimitTime = GameClock::UtcNow().AddSeconds(VipWindowSeconds).ToBinary();
    }
    // One save covers the moved stock, the emptied pending batch and the VIP window, before the
    // scene changes.
    GameDataManager::SaveGameData();
    SetMarketPause(false);
    TransitionManager::Instance().LoadScene(GameScenes::Main);
    QuenlorAnalyticsManager::DesignEvent("Ad", "Click", "CookSuccess", false, "");
    QuenlorAnalyticsManager::AppFunShow("CompleteButton", "");

    const int confirmations = CryptoPrefs::GetInt(CookSuccessKey, 0) + 1;
    CryptoPrefs::SetInt(CookSuccessKey, confirmations);
    // With a limit of 3, for example, the first two confirmations return here and the third shows
    // the ad and sets the count back to 0.
    if (confirmations != ConfirmationsPerInterstitial) return;
    // Copied into a local, because the callback can run after the scene change has removed this
    // view; it therefore captures no this.
    const int coins = refreshRewardCoin;
    QuenlorAdManager::Instance().ShowInterstitial(
        [coins](QuenlorIntersitialStatus status) {
            // The reward dialog opens only when the ad reports that it was closed, not on any
            // other status.
            if (status == QuenlorIntersitialStatus::CLOSE) ShowInterstitialReward(coins);
        },
        ConstStringKey::QUENLOR_SDK_INTERID(), CookSuccessKey);
    CryptoPrefs::SetInt(CookSuccessKey, 0);
}

void CookingResult::ShowInterstitialReward(int coins) {
    CoinGetDialog::ShowDialog(
        coins,
        [coins] {
            GameData& data = GameDataManager::GameData();
            // CoinManager holds the running balance when it exists, so the coins go there and the
            // record copies its total. Otherwise the record is raised directly: 100 coins and a
            // reward of 30 give 130.
            if (CoinManager::ExistsInstance()) {
                CoinManager::Instance().AddCoin(coins);
                data.SetCoin(CoinManager::Instance().OwnCoin());
            } else {
                data.SetCoin(data.coin + coins);
            }
            GameDataManager::SaveGameData();
            QuenlorAnalyticsManager::AdEvent("CompleteButton", "", "", "CompleteInterstitial", "Interstitial");
        },
        true);
}

void CookingResult::MakeOneMore() {
    // The finished batch must be placed now, since the next cooking result overwrites
    // WaitAddStock.
    MoveStock(GameDataManager::GameData().WaitAddStock);
    GameDataManager::SaveGameData();
    SetMarketPause(false);
    SetMusicFactor(1.f);
    // Loaded into a local before the scene with this view is unloaded, so the call afterwards
    // needs no member of this object.
    auto restart = LocalCacheManager::Load<std::function<void()>>(PopcornGameManager::RestartCallbackTag, {});
    TransitionManager::Instance().UnloadScene(GameScenes::CookingResults);
    if (restart) restart();
}

// Shown for failed batches, whose pending stock is 0, so nothing has to be moved. The pause is
// lifted only for a normal result, as a bulk order did not set it.
void CookingResult::Discard() {
    if (viewType_ == ProductViewType::Default) SetMarketPause(false);
    TransitionManager::Instance().LoadScene(GameScenes::Main);
}

// The tutorial offers a single way on for each outcome: a failure leads through a conversation
// back to cooking, a success to the OK button.
void CookingResult::StartTutorialFlow(CornResult result) {
    SetUI(result, viewType_, false, true);
    if (result == CornResult::Failure) {
        BehaviourExtensions::CallWaitForSeconds(*this, RevealSeconds, [] {
            // No stock is moved on this path, because a failed batch was recorded with 0 units.
            // The music returns to full volume, as cooking goes on.
            TutorialManager::Instance().ShowTutorialConversation(TutorialFailureConversation, [] {
                SetMusicFactor(1.f);
                auto restart = LocalCacheManager::Load<std::function<void()>>(PopcornGameManager::RestartCallbackTag, {});
                TransitionManager::Instance().UnloadScene(GameScenes::CookingResults);
                if (restart) restart();
            });
        });
        return;
    }
    if (resultData_.hideCorns) resultData_.hideCorns();
    auto* ok = okButton.get();
    if (!ok) return;
    ok->gameObject().SetActive(true);
    // The handler uses only static functions and the saved game, so it captures nothing of the
    // view.
    DialogClosing::OnFirstClick(*this, OnClickAsObservable(*ok), [] {
        MoveStock(GameDataManager::GameData().WaitAddStock);
        GameDataManager::SaveGameData();
        TransitionManager::Instance().LoadScene(GameScenes::Main);
    });
}

// Places the units on the shelf, then in tanks, and drops the rest. With 50 units, 5 free shelf
// places, a tank of the same flavour with room for 10 and an empty one for 30, it places 5, 10 and
// 30 and drops 5. It does not save; that is left to the caller.
void CookingResult::AddStock(const ProductStockData& record) {
    const int n = record.Stock;
    if (n <= 0) return;
    GameData& data = GameDataManager::GameData();

    // The lower bound of 0 matters if the shelf holds more than its limit: a negative count would
    // become a huge size in the insert below.
    const int freePlaces = std::max(0, Market::ShopStockCount - static_cast<int>(data.ShopStock.size()));
    const int k = std::min(freePlaces, n);
    data.ShopStock.insert(data.ShopStock.end(), static_cast<std::size_t>(k),
                          ProductStockData{record.FlavorId, record.Rarity, 0});
    int remain = n - k;
    // The market is told only when the shelf has changed, and after the new entries are in.
    if (k > 0 && Market::ExistsInstance()) {
        Market::Instance().RefillDisplayFlavors(data.ShopStock);
        Market::Instance().CheckStock(data.ShopStock);
    }

    // Tanks that hold stock first, then the empty ones, each in their old order.
    std::stable_partition(data.StorageTanks.begin(), data.StorageTanks.end(),
                          [](const StorageTank& t) { return !t.IsEmpty(); });

    struct Candidate {
        std::size_t index;
        int free;
    };
    std::vector<Candidate> candidates;
    // Indices are collected after the reordering above and stay valid, because the tanks are not
    // moved again.
    for (std::size_t i = 0; i < data.StorageTanks.size(); ++i) {
        const StorageTank& tank = data.StorageTanks[i];
        // Flavours do not mix: a tank in use qualifies only with the same flavour, an empty one
        // with any former flavour. Grades may share a tank.
        if (tank.IsEmpty() || (tank.FlavorId == record.FlavorId && !tank.IsFull()))
            candidates.push_back({i, tank.Capacity - tank.Stock()});
    }
    // The smallest room is filled first: with 15 units and rooms of 30 and 10, 10 go into the
    // second and 5 into the first. The stable sort keeps tanks in use ahead of empty ones when the
    // room is equal.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.free < b.free; });
    for (const Candidate& c : candidates) {
        if (remain <= 0) break;
        StorageTank& tank = data.StorageTanks[c.index];
        // An empty tank may still carry the id of its last flavour, so it is relabelled before the
        // units go in.
        if (tank.IsEmpty()) tank.FlavorId = record.FlavorId;
        const int m = std::min(c.free, remain);
        // An empty tank with no capacity has no room either and is passed over.
        if (m <= 0) continue;
        tank.AddStock(record.Rarity, m);
        remain -= m;
    }
    if (remain > 0)
        engine::Log::Warning(engine::Format("CookingResult: {0} units of flavour {1} found no room and were dropped", remain,
                                            record.FlavorId));
}

// Saves by itself, unlike the overload above.
void CookingResult::AddStock(const ProductData& product, ProductRarity rarity) {
    AddStock(ProductStockData{product.id, rarity, product.volume});
    GameDataManager::SaveGameData();
}

// Setting the stock to 0 keeps a second call from placing the batch again, as AddStock returns at
// once for 0. Units that found no room are cleared with it. Callers must save afterwards.
void CookingResult::MoveStock(ProductStockData& record) {
    AddStock(record);
    record.Stock = 0;
}

}  // namespace popshop
