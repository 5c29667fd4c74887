// One row of the recipe list: the flavour's name, price and icon, the corn and the one or two
// materials a batch needs (in red where the player holds too few), and, for a recipe not owned
// yet, the lock panel saying where it comes from.
#pragma once
#include <string>

#include "core/ProductData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace popshop {

class RecipeView : public engine::Component {
public:
    static inline const std::string amountFormat = "x{0}";

    engine::Handle<engine::GameObject> lockPanel;
    engine::Handle<engine::ui::Text> lockPanelText;
    engine::Handle<engine::ui::Button> detailButton;
    engine::Handle<engine::ui::Text> flavorName, flavorPrice;
    engine::Handle<engine::Transform> flavorImageTarget;
    engine::Handle<engine::ui::Text> cornAmountText, flavor1AmountText, flavor2AmountText;
    engine::Handle<engine::Transform> flavor1IconTarget, flavor2IconTarget;
    engine::Handle<engine::GameObject> flavor2View;  // the third material's part
    engine::Color redColor;

    void SetRecipe(ProductData& data);
    // Paints the amounts the player cannot cover in red; whether all are covered.
    bool CheckAmount(ProductData& data);
    // Shows the lock panel when the argument is true.
    void SetLockPanel(bool hasRecipe);
    // The detail button's taps; ends with the row.
    engine::Observable<engine::Unit> RecipeClickObservable();

protected:
    void Awake() override;
};

}  // namespace popshop
