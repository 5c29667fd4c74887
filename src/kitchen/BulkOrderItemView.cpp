// A bulk-order item slot: its look, the material check and the way to buy what is missing.
#include "kitchen/BulkOrderItemView.h"

#include <utility>

#include "core/ColorExtensions.h"
#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/SpreadsheetDataManager.h"
#include "core/TransformExtensions.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "field/RarityView.h"
#include "shell/TransitionManager.h"
#include "shell/UiStreams.h"
#include "shop/CoinManager.h"
#include "shop/GetRewardDialog.h"
#include "shop/ShopItemPurchaseView.h"
#include "shop/Shopping.h"

namespace popshop {
namespace {

// Fills one slot of an order, compares its materials with the saved game and leads a tap on the
// missing-materials button to a purchase. SetData stores the product and slot number and wires
// that button; the tap runs onClichJump, which finds the short materials and hands them to Jump,
// and a completed purchase ends in OnPurchase, which redraws the slot from the stored product. The
// wanted item ids pass through TransitionManager, where -1 stands for none. Materials are read by
// position: entry 0 is measured against cornSeed, entries 1 and 2 against the owned materials by
// id.
int OwnedMaterial(int id) {
    for (const auto& m : GameDataManager::GameData().Material)
        if (m.Id == id) return m.Amount;
    return 0;
}

void Paint(const engine::Handle<engine::ui::Text>& text, bool enough, engine::Color red) {
    if (auto* t = text.get()) t->color = enough ? BulkOrderItemView::EnoughColor : red;
}

void Show(const engine::Handle<engine::GameObject>& object, bool active) {
    if (auto* o = object.get()) o->SetActive(active);
}

// Empties the target and puts a copy of the template in it.
void PlaceIcon(engine::Transform& target, const engine::ObjectTemplate& prefab) {
    TransformExtensions::DestroyAllChildrens(target);
    engine::Object::Instantiate(prefab, &target);
}

}  // namespace

// CheckAmount paints with this colour, so it has to be set before the first check.
void BulkOrderItemView::Awake() { redColor = ColorExtensions::FromColorCode(Const::RedColorString); }

engine::Observable<engine::Unit> BulkOrderItemView::CookingButton() {
    auto* button = cookingButton.get();
    return button ? OnClickAsObservable(*button) : engine::Observable<engine::Unit>();
}

void BulkOrderItemView::SetData(const ProductData& data, int number) {
    // The slot keeps its own copy, because a later tap or a finished purchase reads it long after
    // this call.
    m_data = data;
    m_number = number;
    const auto materials = m_data.MaterialList();
    if (auto* t = stockText.get()) t->SetText(engine::Format("{0}", m_data.volume));
    if (auto* t = nameText.get()) t->SetText(m_data.Name());
    const engine::Handle<engine::ui::Text> amounts[] = {cornText, material1Text, material2Text};
    // Stops at the shorter of the three texts and the material list. An amount of 5 reads "x5";
    // with two materials the third text is not written.
    for (std::size_t i = 0; i < 3 && i < materials.size(); ++i)
        if (auto* t = amounts[i].get()) t->SetText(engine::Format(amountFormat, materials[i].second));
    if (auto* target = packageIconTarget.get()) {
        TransformExtensions::DestroyAllChildrens(*target);
        if (const auto* icon = m_data.GetIconPrefab()) engine::Object::Instantiate(*icon, target);
    }

    // Takes hidden and special rows as well, unlike GetShopData, because only the icon is wanted
    // here and nothing is sold.
    auto firstRow = [](int itemId) -> std::shared_ptr<ShopData> {
        for (const auto& row : SpreadsheetDataManager::Instance().GetBaseDataListOrEmpty<ShopData>(Const::ShopDataSheet))
            if (row && row->itemId == itemId) return row;
        return nullptr;
    };
    if (materials.size() > 1)
        if (const auto row = firstRow(materials[1].first))
            if (const auto* icon = row->GetIconPrefab())
                if (auto* target = material1IconTarget.get()) PlaceIcon(*target, *icon);
    const auto row2 = materials.size() > 2 ? firstRow(materials[2].first) : nullptr;
    const auto* icon2 = row2 ? row2->GetIconPrefab() : nullptr;
    // The icon decides whether the third material is shown: no such material, no shop row or no
    // icon hides the parent that holds its text.
    if (icon2) {
        if (auto* target = material2IconTarget.get()) PlaceIcon(*target, *icon2);
    } else if (auto* text = material2Text.get()) {
        if (auto* group = text->transform().parent()) group->gameObject().SetActive(false);
    }

    // SetData may run again for the same view. Without the flag each run would add a subscription
    // and one tap would start the flow several times. The handler reads m_data when tapped, so it
    // follows later calls.
    if (std::exchange(jumpWired_, true)) return;
    if (auto* button = disabledObject.get())
        OnClickAsObservable(*button).Subscribe([this](engine::Unit) { onClichJump(m_data); }).AddTo(*this);
}

void BulkOrderItemView::SetCooked(ProductRarity rarity) {
    if (auto* b = cookingButton.get()) b->gameObject().SetActive(false);
    if (auto* b = disabledObject.get()) b->gameObject().SetActive(false);
    // The two marks exclude each other: a grade other than Normal counts as perfect.
    Show(cookedObject, rarity == ProductRarity::Normal);
    Show(perfectCookedObject, rarity != ProductRarity::Normal);
    if (auto* view = rarityView.get()) view->SetRarity(rarity);
}

// Clears both cooked marks before it chooses between the two buttons, so a slot that showed a
// cooked product can be reused for an open one.
void BulkOrderItemView::SetButtonActive(bool active) {
    Show(cookedObject, false);
    Show(perfectCookedObject, false);
    if (auto* b = cookingButton.get()) b->gameObject().SetActive(active);
    if (auto* b = disabledObject.get()) b->gameObject().SetActive(!active);
}

// The list must hold at least two entries, and a third when GetMaterialCount() is 3, since they
// are read by index. An exact match is enough: 20 needed and 20 owned gives true.
std::tuple<bool, bool, bool> BulkOrderItemView::CheckAmounts(ProductData productData) {
    const auto materials = productData.MaterialList();
    const bool corn = GameDataManager::GameData().cornSeed >= materials[0].second;
    const bool first = OwnedMaterial(materials[1].first) >= materials[1].second;
    // The count is tested first, so entry 2 is read only for a product that has three materials.
    const bool second = productData.GetMaterialCount() != 3 || OwnedMaterial(materials[2].first) >= materials[2].second;
    return {corn, first, second};
}

bool BulkOrderItemView::CheckAmount(ProductData productData) {
    // All three amounts are painted before the results are combined, so a shortage of corn does
    // not leave the other two in an old colour.
    const auto [corn, first, second] = CheckAmounts(productData);
    Paint(cornText, corn, redColor);
    Paint(material1Text, first, redColor);
    Paint(material2Text, second, redColor);
    return corn && first && second;
}

// Missing corn takes precedence: its dialog opens and no purchase starts, even when shop materials
// are short too. Otherwise the first short material is bought first and the second follows.
void BulkOrderItemView::onClichJump(ProductData productData) {
    const auto [cornOk, m1Ok, m2Ok] = CheckAmounts(productData);
    const auto materials = productData.MaterialList();
    auto& transition = TransitionManager::Instance();
    if (!cornOk)
        GetRewardDialog::ShowCollectCornDialog([] { TransitionManager::Instance().LoadScene(GameScenes::CornField); }, {});
    // The ids are stored before the return below, so they are set even when corn is short.
    if (!m1Ok) transition.SetJumpId(materials[1].first);
    if (!m2Ok) transition.SetJumpId2(materials[2].first);
    if (!cornOk || (m1Ok && m2Ok)) return;

    if (m1Ok) {  // only the second is short
        Jump(transition.JumpId2());
        // The id is cleared once used, so that a later check against -1 does not find an old
        // request.
        transition.SetJumpId2(-1);
        return;
    }
    Jump(transition.JumpId());
    transition.SetJumpId(-1);
    if (m2Ok || transition.JumpId2() == -1) return;
    // When the first purchase dialog goes, the second material's follows.
    engine::Handle<BulkOrderItemView> self(*this);
    // The action is static and can outlast this view, so it holds a handle and does nothing once
    // the view is gone.
    ShopItemPurchaseView::jumpPurchaseAction = [self](int itemid) {
        if (auto* view = self.get()) view->Jump(itemid);
    };
}

std::shared_ptr<ShopData> BulkOrderItemView::GetShopData(int itemid) {
    for (const auto& row : SpreadsheetDataManager::Instance().GetBaseDataListOrEmpty<ShopData>(Const::ShopDataSheet))
        if (row && !row->IsHide() && row->category != Const::SpecialCategory && row->itemId == itemid) return row;
    return nullptr;
}

void BulkOrderItemView::Jump(int itemid) {
    const auto row = GetShopData(itemid);
    if (!row) {
        engine::Log::Info("null== shopData");
        return;
    }
    // Needs the price of at least one unit: 100 coins are enough for a price of 100, 99 are not. A
    // missing CoinManager is treated as too few coins.
    if (!CoinManager::ExistsInstance() || CoinManager::Instance().OwnCoin() < row->price) {
        GetRewardDialog::ShowUnColdDialog([] { engine::Log::Info("金币不足"); }, {});
        return;
    }
    if (ShopItemPurchaseView::jumpPurchase) return;
    engine::Handle<BulkOrderItemView> self(*this);
    ShopItemPurchaseView::ShowDialog(
        {row, Shopping::GetItemAmount(*row)},
        [self, row](int count, int unitPrice) {
            // The purchase goes through even if the slot has gone while the dialog was open; only
            // the redraw is left out then. The captured row keeps the shop data alive until that
            // point.
            if (auto* view = self.get()) view->OnPurchase(row, count, unitPrice);
            else Shopping::BuyItem(*row, count, unitPrice, "BulkOrderItemView");
        },
        {});
}

void BulkOrderItemView::OnPurchase(const std::shared_ptr<ShopData>& row, int count, int unitPrice) {
    // Buying comes first, so that the check at the end counts the new materials.
    Shopping::BuyItem(*row, count, unitPrice, "BulkOrderItemView");
    // A slot already in the cooked list keeps its mark and grade instead of getting a button back.
    for (const auto& cooked : GameDataManager::GameData().CompletedProductList)
        if (cooked.Number == m_number) {
            SetCooked(cooked.Rarity);
            return;
        }
    SetButtonActive(CheckAmount(m_data));
}

}  // namespace popshop
