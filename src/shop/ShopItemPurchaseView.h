// The purchase dialog (scene Purchase): one shop row's name, price, text and picture, a
// quantity for consumables, and a buy button shown only while the wallet covers the total. The
// first tap on buy or close runs that button's callback and closes the dialog; the buyer's
// callback grants, pays and saves.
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

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowCount(int count);

    std::shared_ptr<ShopData> row_;
    engine::ReactiveProperty<int> currentCount_{MinPurchaseCount};
    int nowprice_ = -1;
    bool closing_ = false;
    engine::Color redColor_, defaultColor_;
};

}  // namespace popshop
