// One item slot of the bulk-order dialog: the product, the units to cook and the three materials
// one cooking of the item needs (brown when there is enough, red when not); a cook button when
// all is there, a missing-materials button when not, a cooked mark (normal or perfect, with the
// grade) once cooked. The missing-materials button leads to what is missing: the corn-seed video
// offer, or the purchase of the first missing shop material, chained to the second.
#pragma once
#include <memory>
#include <string>
#include <tuple>

#include "core/ProductData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/ShopData.h"

namespace popshop {

class RarityView;

class BulkOrderItemView : public engine::Component {
public:
    static inline const std::string amountFormat = "x{0}";
    static constexpr engine::Color EnoughColor{110.f / 255.f, 76.f / 255.f, 49.f / 255.f, 1.f};

    engine::Handle<engine::ui::Button> cookingButton;
    engine::Handle<engine::ui::Button> disabledObject;  // the missing-materials button
    engine::Handle<engine::GameObject> cookedObject, perfectCookedObject;
    engine::Handle<RarityView> rarityView;
    engine::Handle<engine::ui::Text> nameText, stockText, cornText, material1Text, material2Text;
    engine::Handle<engine::Transform> material1IconTarget, material2IconTarget, packageIconTarget;
    engine::Color redColor;

    // Taps on the cook button; ends with the view.
    engine::Observable<engine::Unit> CookingButton();
    // Fills the slot with an item product (its volume the units to cook) and its slot number.
    void SetData(const ProductData& data, int number);
    void SetCooked(ProductRarity rarity);
    void SetButtonActive(bool active);
    // True when every material suffices; paints the amounts brown or red.
    bool CheckAmount(ProductData productData);
    // (corn enough, material 1 enough, material 2 enough); material 2 is enough for a product
    // without a third material.
    static std::tuple<bool, bool, bool> CheckAmounts(ProductData productData);

    // The missing-materials flow.
    void onClichJump(ProductData productData);
    void Jump(int itemid);
    // The first visible, ordinary "ShopData" row selling that item; none when there is none.
    static std::shared_ptr<ShopData> GetShopData(int itemid);

    int Number() const { return m_number; }
    const ProductData& Data() const { return m_data; }

protected:
    void Awake() override;

private:
    void OnPurchase(const std::shared_ptr<ShopData>& row, int count, int unitPrice);

    ProductData m_data;
    int m_number = 0;
    bool jumpWired_ = false;
};

}  // namespace popshop
