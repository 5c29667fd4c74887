// A recipe's detail (scene RecipeChoice), over the recipe list or a bulk-order item: the
// flavour and its stock, the corn and materials a batch needs against those held, the pan, and
// the start of cooking. A missing material can be bought from here (two in a row when both are
// missing); the detail shows the new amounts when a purchase dialog closes. Its checks of
// materials and room, and the consumption, serve the cooking result too. The recipe comes from
// the scene-parameter cache under "CookingData", the road under "ProductViewType".
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/ProductData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kitchen/PanSelector.h"
#include "kitchen/ProductViewType.h"
#include "kitchen/RecipeMaterials.h"
#include "shell/DialogClosing.h"

namespace popshop {

struct ShopData;

class RecipeDetailView : public engine::Component {
public:
    static inline const std::string CallbackTag = "RecipeDetailViewCallback";
    static inline const std::string cornAmountFormat = "{0}/{1}";
    static inline const std::string flavorAmountFormat = "{0} / {1}";
    // Plain preference: the first cooking's attribution event was sent.
    static inline const std::string FirstLevelPreference = "ATTRIBUTION_FIRSTLEVEL";
    static constexpr engine::Color NormalTextColor{110.f / 255.f, 76.f / 255.f, 49.f / 255.f, 1.f};

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Button> cancelButton, nextButton, disabledNextButton;
    engine::Handle<engine::GameObject> tankCaution;
    engine::Handle<PanSelector> panSelector;
    engine::Handle<engine::ui::Text> flavorName, flavorPrice, flavorVolume, flavorStock, flavorText;
    engine::Handle<engine::ui::Text> cornAmountText, flavor1AmountText, flavor2AmountText;
    engine::Handle<engine::GameObject> flavorVolumeObject, flavor2View;
    engine::Handle<engine::Transform> flavorImageTarget, flavor1IconTarget, flavor2IconTarget;
    engine::Color redColor;

    // Stores `onClose` (may be empty) and opens the detail over the screen. The caller has
    // stored "CookingData" and "ProductViewType" before.
    static void ShowDialog(std::function<void()> onClose);

    static MaterialCheck CheckAmount(ProductData& recipe);
    // Room for the recipe's volume on the shelf alone, or in one single tank that is empty or
    // holds this flavour; shelf and tanks are never added together.
    static bool CheckTank(const ProductData& recipe);
    // Takes the batch's corn and materials and saves; callers check first.
    static void ConsumeMaterial(ProductData& recipe);
    // The first visible shop row selling the item; null when none.
    static std::shared_ptr<ShopData> GetShopData(int itemid);

    bool CheckAmountAndChangeTextColor(ProductData& recipe);
    void SetRecipe(ProductData& recipe, ProductViewType viewType);
    // The disabled next button's tap: the corn notice, or the purchase of what is missing.
    void onClichJump(ProductData& recipe);
    void Jump(int itemid);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Shows the recipe, its checks and the buttons for the road; runs again after a purchase.
    void SetUp();
    void Leave();  // the dialog is going: a purchase dialog no longer refreshes it
    void PlaceTutorialMask();

    std::shared_ptr<ProductData> recipe_;
    ProductViewType viewType_ = ProductViewType::Default;
    engine::Handle<engine::GameObject> tutorialMask_;
};

}  // namespace popshop
