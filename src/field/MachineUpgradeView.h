// The harvester machine's entry in the upgrade list: this level's and the next level's icon and
// yield with the price, or the maximum look with the top level's icon and yield.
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

namespace popshop {

class MachineUpgradeView : public engine::Component {
public:
    static inline const std::string harvestedTextFormat = "{0}";

    engine::Handle<engine::ui::Text> priceText, currentHarvestedText, nextHarvestedText, maxHarvestedText;
    engine::Handle<engine::Transform> currentMachineImage, nextMachineImage, maxMachineImage;
    engine::Handle<engine::ui::Button> dialogButton;
    engine::Handle<engine::GameObject> disableButton, maxWindow;

    void SetButtonActive(bool active);
    void SetData(int level, int price, const FieldUpgradeRows::Rows& rows);
    void SetMax(int highestLevel, const FieldUpgradeRows::Rows& rows);
    engine::Observable<engine::Unit> ButtonClickObserve() const;

    // Puts a machine level's icon under `target` (its children go first); none for a missing row.
    static void ShowMachineIcon(engine::Transform* target, const FieldUpgradeData* row);
};

}  // namespace popshop
