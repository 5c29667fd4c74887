// The confirmation of one upgrade step (scene ReinforcementDetail): the unlock, the rank-up
// (this and the next rank's seedling and yield) or the machine level (this and the next level's
// icon and yield), with its price. Buying runs the step's purchase and closes both dialogs.
#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "field/FieldUpgradeData.h"
#include "core/PlantLineData.h"
#include "field/ReinforcementSeedlingView.h"
#include "shell/DialogClosing.h"

namespace popshop {

class CornFieldReinforcementDetailView : public engine::Component {
public:
    static inline const std::string harvestedTextFormat = "{0}";
    static inline const std::string SigbBoardFormat = "x{0}";

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> purchaseButton, releaseButton, closeButton;
    engine::Handle<engine::GameObject> reinforceObject, releaseObject, machineObject;
    engine::Handle<ReinforcementSeedlingView> currentSeedling, nextSeedling;
    engine::Handle<engine::ui::Text> currentSignBoard, nextSignBoard;
    engine::Handle<engine::ui::Text> reinforcePriceText, releasePriceText, machinePriceText;
    engine::Handle<engine::Transform> currentMachineImage, nextMachineImage;
    engine::Handle<engine::ui::Text> currentHarvestedText, nextHarvestedText, messageText;

    void SetFieldData(const std::optional<PlantLineData>& line, int price, PlantLineType lineType);
    void SetMachineData(int level, int price);

protected:
    void Start() override;

private:
    void ShowLook(engine::GameObject* shown);
};

}  // namespace popshop
