/*
 * Turns the saved lines, the machine level, the price rows and the coins into list entries, and
 * passes a tapped step to the confirmation scene through LocalCacheManager. Each step carries a
 * ready-made purchase closure, so the confirmation needs no knowledge of how paying works. When
 * that closure succeeds, the list is rebuilt first and the field's callback runs after it. Values
 * must be in the cache before the scene that reads them is loaded.
 */
#include "field/CornFieldReinforcement.h"

#include <stdexcept>

#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/rx/Rx.h"
#include "shell/DialogClosing.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"
#include "shop/CoinManager.h"
#include "shop/CoinPayment.h"

namespace popshop {

namespace {

// The type tells the confirmation which kind of step to load, so the caller must have cached the
// matching step first.
void OpenDetail(CornFieldUpgradeType type) {
    LocalCacheManager::Save<CornFieldUpgradeType>(CornFieldReinforcement::CornFieldReinforcementDataTypeTag, type);
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::ReinforcementDetail, SceneType::Default);
}

}  // namespace

void CornFieldReinforcement::ShowDialog(std::function<void()> resetCallback) {
    LocalCacheManager::Save<std::function<void()>>(CornFieldResetCallbackTag, std::move(resetCallback));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::Reinforcement, SceneType::Default);
}

// Rank3 has no successor, so callers rule it out first, as SetView does by showing the maximum.
CornFieldRank CornFieldReinforcement::GetNextRank(CornFieldRank rank) {
    switch (rank) {
        case CornFieldRank::Rank1: return CornFieldRank::Rank2;
        case CornFieldRank::Rank2: return CornFieldRank::Rank3;
        default: break;
    }
    throw std::out_of_range("rank: " + std::to_string(static_cast<int>(rank)) + " has no next rank");
}

// Ties the tap subscriptions to this component's lifetime; SetView only empties the container
// between rebuilds.
void CornFieldReinforcement::Awake() { compositeDisposable_.AddTo(*this); }

void CornFieldReinforcement::Start() {
    // The list closes at once, without its rebuild callback.
    if (auto* close = closeButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*close), [] {
            // Drops all three cached values, so no purchase closure or field callback stays in the
            // cache once the list is closed here.
            for (const auto* tag : {&CornFieldReinforcementDataTypeTag, &CornFieldReinforcementDataTag,
                                    &CornFieldResetCallbackTag})
                LocalCacheManager::Remove(*tag);
            TransitionManager::Instance().UnloadScene(GameScenes::Reinforcement);
        });
    SetView();
}

// After a purchase that was saved: the list shows the new state and the field rebuilds.
std::function<void()> CornFieldReinforcement::AfterPurchase(std::function<bool()> purchase) {
    // The closure is kept in the cache and may outlive the list. The handle lets it notice that
    // and skip the redraw, while the purchase and the field's rebuild still run.
    engine::Handle<CornFieldReinforcement> self(*this);
    return [self, purchase] {
        if (!purchase()) return;
        if (auto* list = self.get()) list->SetView();
        // Looked up when the purchase happens rather than captured; the empty default makes a
        // missing callback harmless.
        auto reset = LocalCacheManager::Load<std::function<void()>>(CornFieldResetCallbackTag, {});
        if (reset) reset();
    };
}

void CornFieldReinforcement::SetView() {
    // Without this, each rebuild would add another subscription to the same buttons, and one tap
    // would open several confirmations, some with outdated prices.
    compositeDisposable_.Clear();
    const GameData& data = GameDataManager::GameData();
    const FieldUpgradeRows::Rows rows = FieldUpgradeRows::Load();
    const int coins = CoinManager::Instance().OwnCoin();

    for (const auto& handle : reinforcementViews) {
        auto* view = handle.get();
        if (!view) continue;
        const PlantLineType lineType = view->LineType();
        const CornFieldUpgradeType type = FieldUpgradeData::PlantTypeToUpgradeType(lineType);
        // Stays empty for a line not owned yet, and that emptiness selects the unlock price, the
        // release look and the unlock dialog.
        std::optional<PlantLineData> line;
        for (const auto& owned : data.PlantLineDataList)
            if (owned.Type == lineType) line = owned;
        // Must come before GetNextRank, which throws for Rank3. Such an entry also gets no tap
        // subscription.
        if (line && line->Level == CornFieldRank::Rank3) {
            view->SetMax();
            continue;
        }
        const CornFieldRank next = line ? GetNextRank(line->Level) : CornFieldRank::Rank1;
        const int price = FieldUpgradeRows::Price(rows, type, static_cast<int>(next));
        view->SetButtonActive(coins >= price);
        if (line) view->SetReinforcement(*line, price, rows);
        else view->SetRelease(price);
        // Price and target rank are fixed here, so the confirmation charges what the list showed.
        FieldReinforcementData step{line, price,
                                    AfterPurchase([price, lineType, next] { return PurchaseField(price, lineType, next); })};
        // Further taps within the throttle time are dropped, so a double tap does not load the
        // confirmation twice.
        compositeDisposable_.Add(view->ButtonClickObserve().ThrottleFirst(tapThrottle).Subscribe([type, step](engine::Unit) {
            LocalCacheManager::Save<FieldReinforcementData>(CornFieldReinforcementDataTag, step);
            OpenDetail(type);
        }));
    }

    auto* machine = machineUpgradeView.get();
    if (!machine) return;
    // A saved level at or past the worksheet's top shows the top: there is nothing above to buy.
    const int highest = FieldUpgradeRows::MaxMachineLevel(rows);
    if (data.MachineLevel >= highest) {
        machine->SetMax(highest, rows);
        return;
    }
    // The price is on the row of the level being bought: a machine at level 2 pays the price of
    // row 3.
    const int price = FieldUpgradeRows::Price(rows, CornFieldUpgradeType::Machine, data.MachineLevel + 1);
    machine->SetButtonActive(coins >= price);
    machine->SetData(data.MachineLevel, price, rows);
    MachineReinforcementData step{data.MachineLevel, price, AfterPurchase([price] { return PurchaseMachine(price); })};
    compositeDisposable_.Add(machine->ButtonClickObserve().ThrottleFirst(tapThrottle).Subscribe([step](engine::Unit) {
        // Shares its tag with the line steps although the type differs; the Machine type saved by
        // OpenDetail tells the reader which one to load.
        LocalCacheManager::Save<MachineReinforcementData>(CornFieldReinforcementDataTag, step);
        OpenDetail(CornFieldUpgradeType::Machine);
    }));
}

// An owned line moves to nextRank. A line not found is added at Rank1 whatever nextRank says,
// which agrees with SetView passing Rank1 for a locked line.
bool CornFieldReinforcement::PurchaseField(int price, PlantLineType lineType, CornFieldRank nextRank) {
    return PayAndSave(price, [lineType, nextRank](GameData& data) {
        for (auto& line : data.PlantLineDataList)
            if (line.Type == lineType) {
                line.Level = nextRank;
                return;
            }
        data.PlantLineDataList.push_back(PlantLineData(lineType, CornFieldRank::Rank1));
    }, "CornFieldReinforcement");
}

bool CornFieldReinforcement::PurchaseMachine(int price) {
    // Raises the level in the live data by one, so the price passed in has to be the one for that
    // next level.
    return PayAndSave(price, [](GameData& data) { ++data.MachineLevel; }, "CornFieldReinforcement");
}

}  // namespace popshop
