// The purchase dialog (scene Purchase): one shop row's name, price, text and picture, a
// quantity for consumables, and a buy button shown only while the wallet covers the total at
// the unit price of the opening (a sale that ends meanwhile changes nothing). The first tap on
// buy or close runs that button's callback and closes the dialog; the buyer's callback grants,
// pays and saves. When the dialog goes it runs the queued follow-up purchase and the opener's
// refresh.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/DialogClosing.h"
#include "shop/ShopData.h"

namespace popshop {

class ShopItemPurchaseView : public engine::Component {
public:
    static inline const std::string ItemPurchaseTag = "ItemPurcahse";
    static inline const std::string PurchaseCallbackTag = "ShopItemPurchaseViewPurchaseCallbackTag";
    static inline const std::string CloseCallbackTag = "ShopItemPurchaseViewCloseCallbackTag";
    static constexpr int MaxPurchaseCount = 999;
    static constexpr int MinPurchaseCount = 1;
    // True from ShowDialog until the dialog is gone; jump-to-buy buttons wait while it is set.
    static inline bool jumpPurchase = false;
    // A follow-up purchase (a second missing material) registered by a jump-to-buy screen: run
    // once with TransitionManager's JumpId2 when the dialog goes, if a second id is queued.
    static inline std::function<void(int)> jumpPurchaseAction;
    // The refresh of the screen that opened purchases (the recipe detail), run when any purchase
    // dialog goes, and only while that screen's view still exists.
    struct RefreshHook {
        engine::Handle<engine::Component> view;
        std::function<void()> action;
    };
    static inline RefreshHook refashStart;

    using Item = std::pair<std::shared_ptr<ShopData>, int>;  // the row and the count owned
    using PurchaseCallback = std::function<void(int count, int unitPrice)>;

    AnimatorTrigger backgroundAnimator;
    engine::Handle<engine::ui::Text> name, price, text, stockCount, totalPrice, purchaseCount;
    engine::Handle<engine::Transform> iconTarget;
    engine::Handle<engine::ui::Button> subCountButton, addCountButton, closeButton, purchaseOnButton;
    engine::Handle<engine::GameObject> purchaseOffButton, quantitySelectObject, explanationObject, stockCountObject;

    // Stores the item and the callbacks (either may be empty) and opens the dialog.
    static void ShowDialog(Item data, PurchaseCallback onPurchase, std::function<void()> onClose);

    int CurrentCount() const { return currentCount_.Value(); }
    int NowPrice() const { return nowprice_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowCount(int count);
    void ShowTutorialMask();  // while the shop tutorial runs, over the buy button

    std::shared_ptr<ShopData> row_;
    engine::ReactiveProperty<int> currentCount_{MinPurchaseCount};
    int nowprice_ = -1;
    bool closing_ = false;
    engine::Handle<engine::GameObject> tutorialMask_;
    engine::Color redColor_, defaultColor_;
};

}  // namespace popshop
