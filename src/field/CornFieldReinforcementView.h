// One plant line's entry in the upgrade list: the unlock look for a line not planted yet, the
// rank-up look (this rank's and the next rank's seedling and yield) or the maximum look, with the
// price and the buttons that open the confirmation, or their disabled looks when the wallet
// falls short.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "field/FieldUpgradeData.h"
#include "core/PlantLineData.h"
#include "field/ReinforcementSeedlingView.h"

namespace popshop {

class CornFieldReinforcementView : public engine::Component {
public:
    static inline const std::string SigbBoardFormat = "x{0}";

    PlantLineType lineType = PlantLineType::Top;
    engine::Handle<engine::ui::Button> dialogButton, dialogButton2;
    engine::Handle<engine::GameObject> disableButton, disableButton2;
    engine::Handle<engine::GameObject> reinforcementWindow, releaseWindow, maxWindow;
    engine::Handle<ReinforcementSeedlingView> currentSeedling, nextSeedling;
    engine::Handle<engine::ui::Text> currentSignBoard, nextSignBoard, reinforceText, releaseText;
    engine::Handle<engine::ui::Text> reinforcePriceText, releasePriceText;

    PlantLineType LineType() const { return lineType; }
    void SetButtonActive(bool active);
    void SetRelease(int price);
    void SetReinforcement(const PlantLineData& line, int price, const FieldUpgradeRows::Rows& rows);
    void SetMax();
    // Taps of both dialog buttons, ending with the view.
    engine::Observable<engine::Unit> ButtonClickObserve() const;

    // The harvest text of a yield of 1 to 3 corn pieces; std::out_of_range for another yield.
    static std::string GetHarvestText(int yield);
    static std::string GetPlantTypeText(PlantLineType lineType);

private:
    void ShowOnly(const engine::Handle<engine::GameObject>& window);
};

}  // namespace popshop
