// One row of the shop list: the item's picture, name, price and stock; a coin-purchase area for
// materials and pans, an exchange area for recipes (videos watched against the videos needed,
// usable and not usable looks, the owned badge), the dedicated-video button of the two video
// recipes, and the detail button. Showing a row applies the sale rule and the fixed prices of
// the recipe rows to the shared cached row; a destroyed view gives the row its normal price back.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/rx/Observable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shop/ShopData.h"
#include "shop/ShopItemPurchaseButton.h"

namespace popshop {

class ShopItemView : public engine::Component {
public:
    static inline const std::string ProgressFormat = "{0} / {1}";
    // Rows whose price the list fixes: two recipes for videos watched, two for a video each.
    static constexpr int TwentyVideoRecipeId = 13, ButterRecipeId = 14, StrawBerryRecipeId = 15,
                         FortyVideoRecipeId = 16;
    static inline const std::string ShowButterDialogKey = "ShowButterDialog";
    static inline const std::string ShowStrawBerryDialogKey = "ShowStrawBerryDialog";

    engine::Handle<engine::ui::Button> detailButton, exchangeButton, videoButton;
    engine::Handle<ShopItemPurchaseButton> purchaseButton;
    engine::Handle<engine::Transform> iconTarget;
    engine::Handle<engine::ui::Text> itemName, price, stockCount, progressText;
    engine::Handle<engine::GameObject> purchaseObject, exchangeObject, onObject, offObject, soldOutObject;
    engine::Handle<engine::ui::Slider> progressBar;

    engine::Observable<engine::Unit> DetailButtonObservable();
    engine::Observable<engine::Unit> PurchaseButtonObservable();
    engine::Observable<engine::Unit> ExchangeButtonObservable();
    engine::Observable<engine::Unit> VideoButtonObservable();

    void SetData(std::shared_ptr<ShopData> shopData, bool sale);
    // SetData again; a null row means the row shown.
    void RefashItem(std::shared_ptr<ShopData> shopData, bool sale);
    void SetStockCount(int stock);
    void SetItemActive(bool active);

    const std::shared_ptr<ShopData>& Data() const { return m_shopData; }
    int NomalPrice() const { return nomalPrice; }

protected:
    void OnDestroy() override;

private:
    void ShowProgress(int have, int need);
    void ShowVideoRecipe(const std::string& preferenceKey);
    engine::Observable<engine::Unit> Clicks(const engine::Handle<engine::ui::Button>& button);

    std::shared_ptr<ShopData> m_shopData;
    int nomalPrice = -1;
};

}  // namespace popshop
