// The tank detail dialog (scene PopcornDescription): a tank's number, its flavour's name, text,
// price and icon, the flavour's units on the shelf and in every tank, and this tank's units per
// grade. The opener writes the tag; the dialog leaves it.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "core/ProductData.h"
#include "field/RarityView.h"
#include "core/StorageTank.h"
#include "shell/DialogClosing.h"

namespace popshop {

// What the detail dialog shows; the flavour row is none when the worksheet lacks it.
struct TankDetailData {
    int number = 0;  // from 1
    int total = 0;
    StorageTank tank;
    std::shared_ptr<ProductData> product;
    std::vector<std::pair<ProductRarity, int>> grades;  // one per grade row, in worksheet order
};

class TankDetailView : public engine::Component {
public:
    static inline const std::string TankDetailDataTag = "TankDetailData";

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Text> tankNumber, totalStock, tankStock, price, name, text;
    engine::Handle<engine::Transform> popcornImageTarget;
    engine::Handle<RaritySummaryView> raritySummaryView;
    engine::Handle<engine::ui::Button> closeButton;

protected:
    void Start() override;
};

}  // namespace popshop
