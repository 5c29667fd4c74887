// The upgrade list (scene Reinforcement) over the corn field: an entry per plant line (unlock,
// rank up, or its maximum) and one for the harvester machine. An affordable entry opens the
// confirmation (ReinforcementDetail); buying there pays, changes the record, saves, and the
// field rebuilds once through the callback it passed in. A purchase whose save writes nothing
// is undone and costs nothing.
#pragma once
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/ui/Button.h"
#include "field/CornFieldReinforcementView.h"
#include "field/MachineUpgradeView.h"

namespace popshop {

// What the confirmation of a line step reads: the line (none while locked), the price and the
// purchase to run.
struct FieldReinforcementData {
    std::optional<PlantLineData> line;
    int price = 0;
    std::function<void()> buy;
};

// What the confirmation of a machine level reads: the current level, the price and the purchase.
struct MachineReinforcementData {
    int level = 0;
    int price = 0;
    std::function<void()> buy;
};

class CornFieldReinforcement : public engine::Component {
public:
    static inline const std::string CornFieldReinforcementDataTypeTag = "CornFieldReinforcementDataType";
    static inline const std::string CornFieldReinforcementDataTag = "CornFieldReinforcementData";
    static inline const std::string CornFieldResetCallbackTag = "CornFieldResetCallback";
    static constexpr double tapThrottle = 0.3;

    std::vector<engine::Handle<CornFieldReinforcementView>> reinforcementViews;
    engine::Handle<MachineUpgradeView> machineUpgradeView;
    engine::Handle<engine::ui::Button> closeButton;

    // Stores the field's rebuild and opens the list over the field.
    static void ShowDialog(std::function<void()> resetCallback);
    // Builds every entry from the record, the worksheet and the wallet.
    void SetView();
    // Both pay, change the record and save; false (with nothing changed or paid) when the save
    // wrote nothing.
    static bool PurchaseField(int price, PlantLineType lineType, CornFieldRank nextRank);
    static bool PurchaseMachine(int price);
    // Rank1 gives Rank2 and Rank2 Rank3; std::out_of_range naming "rank" otherwise.
    static CornFieldRank GetNextRank(CornFieldRank rank);

protected:
    void Awake() override;
    void Start() override;

private:
    std::function<void()> AfterPurchase(std::function<bool()> purchase);

    engine::CompositeDisposable compositeDisposable_;
};

}  // namespace popshop
