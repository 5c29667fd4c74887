// The recipe detail: its set-up, the checks of materials and room, the jump to buying and the
// start of cooking.
#include "kitchen/RecipeDetailView.h"

#include <algorithm>
#include <stdexcept>

#include "core/ColorExtensions.h"
#include "core/Const.h"
#include "core/GameDataManager.h"
#include "core/GameObjectExtensions.h"
#include "core/LocalCacheManager.h"
#include "core/ScriptLocalization.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/base/CompositeFormat.h"
#include "engine/base/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/PlayerPrefs.h"
#include "kitchen/PopcornGameManager.h"
#include "market/Market.h"
#include "services/ConstStringKey.h"
#include "services/QuenlorAnalyticsManager.h"
#include "shell/TransitionManager.h"
#include "shell/TutorialManager.h"
#include "shell/UiStreams.h"
#include "shop/CoinManager.h"
#include "shop/CoinPayment.h"
#include "shop/GetRewardDialog.h"
#include "shop/ShopData.h"
#include "shop/ShopItemPurchaseView.h"
#include "shop/Shopping.h"

namespace popshop {

// Shows whether the chosen recipe can be cooked and leads on to cooking, to buying or back. Start
// reads the road and the recipe from the cache and calls SetUp, which fills the texts and sets the
// buttons from two checks, materials and room. The next button caches the pan and loads the
// Cooking scene; the disabled one goes through onClichJump and Jump to a purchase dialog, after
// which SetUp runs again through refashStart. Leave withdraws that static hook when the dialog
// goes. The static checks read GameData and need no open dialog.
void RecipeDetailView::ShowDialog(std::function<void()> onClose) {
    LocalCacheManager::Save<std::function<void()>>(CallbackTag, std::move(onClose));
    TransitionManager::Instance().LoadSceneAdditive(GameScenes::RecipeChoice, SceneType::Default);
}

MaterialCheck RecipeDetailView::CheckAmount(ProductData& recipe) {
    return RecipeMaterials::Check(GameDataManager::GameData(), recipe);
}

bool RecipeDetailView::CheckTank(const ProductData& recipe) {
    const GameData& data = GameDataManager::GameData();
    if (Market::ShopStockCount - static_cast<int>(data.ShopStock.size()) >= recipe.volume) return true;
    for (const StorageTank& tank : data.StorageTanks) {
        // A tank holding another flavour is out however much space it has. With a capacity of 50
        // and 35 of this flavour inside, 15 are free, so a volume of 20 does not fit, even if the
        // next tank has 15 free too.
        const bool takes = tank.IsEmpty() || (tank.FlavorId == recipe.id && !tank.IsFull());
        if (takes && tank.Capacity - tank.Stock() >= recipe.volume) return true;
    }
    return false;
}

void RecipeDetailView::ConsumeMaterial(ProductData& recipe) {
    GameData& data = GameDataManager::GameData();
    // Entry 0 is the corn, with its count in second; entries 1 and 2 pair a material id with its
    // count.
    const auto list = recipe.MaterialList();
    // Callers test for enough first, but the first play's replay after a burnt batch cooks again
    // on what the first try spent: what is owned stops at 0 rather than going into debt.
    data.SetCornSeed(std::max(0, data.cornSeed - list[0].second));
    // Takes from the first entry with the id and stops there; an id without an entry is passed
    // over. Owning 3 with 5 needed leaves 0.
    auto take = [&data](int id, int count) {
        for (MaterialData& owned : data.Material)
            if (owned.Id == id) {
                owned.Amount = std::max(0, owned.Amount - count);
                return;
            }
    };
    take(list[1].first, list[1].second);
    if (RecipeMaterials::HasThirdMaterial(recipe)) take(list[2].first, list[2].second);
    GameDataManager::SaveGameData();
}

std::shared_ptr<ShopData> RecipeDetailView::GetShopData(int itemid) {
    for (const auto& row : SpreadsheetDataManager::Instance().GetBaseDataList<ShopData>(Const::ShopDataSheet))
        if (!row->IsHide() && row->category != Const::SpecialCategory && row->itemId == itemid) return row;
    return nullptr;
}

void RecipeDetailView::Awake() { redColor = ColorExtensions::FromColorCode(Const::RedColorString); }

void RecipeDetailView::Start() {
    // A static hook with room for one dialog: the latest detail to start takes it over. SetUp
    // reads the game data afresh, which is how bought materials show.
    ShopItemPurchaseView::refashStart = {engine::Handle<engine::Component>(*this), [this] { SetUp(); }};
    viewType_ = LocalCacheManager::Load<ProductViewType>(Const::ProductViewTypeTag, ProductViewType::Default);
    if (viewType_ != ProductViewType::Default && viewType_ != ProductViewType::BulkOrder)
        throw std::out_of_range("viewType: " + std::to_string(static_cast<int>(viewType_)));
    recipe_ = LocalCacheManager::Load<std::shared_ptr<ProductData>>(PopcornGameManager::CookingDataTag, {});
    if (!recipe_) throw std::logic_error("RecipeDetailView: no recipe under \"" + PopcornGameManager::CookingDataTag + "\"");
    if (!HasFlag(GameDataManager::GameData().FinishedFlags, TutorialFlag::FirstPlay)) PlaceTutorialMask();

    if (auto* cancel = cancelButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*cancel), [this] {
            Leave();
            auto callback = LocalCacheManager::Load<std::function<void()>>(CallbackTag, {});
            DialogClosing::CloseScene(*this, transform().parent(), backgroundAnimator, GameScenes::RecipeChoice, callback);
        });
    if (auto* next = nextButton.get())
        DialogClosing::OnFirstClick(*this, OnClickAsObservable(*next), [this] {
            if (auto* mask = tutorialMask_.get()) engine::Object::Destroy(*mask);
            Leave();
            QuenlorAnalyticsManager::AppOperation("PlayGame", "", "Make", "", std::to_string(recipe_->id));
            // The preference turns from 0 to 1 with the first event, so later cookings do not send
            // it again.
            if (engine::PlayerPrefs::GetInt(FirstLevelPreference, 0) == 0) {
                QuenlorAnalyticsManager::LogEventToken(ConstStringKey::ATTRIBUTION_FIRSTLEVEL);
                engine::PlayerPrefs::SetInt(FirstLevelPreference, 1);
            }
            std::shared_ptr<PanData> pan = panSelector ? panSelector->SelectedPanData().Value() : nullptr;
            // The recipe was read from the cache in Start, so only the pan is added here.
            // PopcornGameManager::ResetGame throws on a null pan, so one must be selected by now.
            LocalCacheManager::Save<std::shared_ptr<PanData>>(PopcornGameManager::PanDataTag, pan);
            TransitionManager::Instance().LoadScene(GameScenes::Cooking);
        });
    // This one stays subscribed, since the player may come back from a purchase with something
    // still missing.
    if (auto* disabled = disabledNextButton.get())
        OnClickAsObservable(*disabled).Subscribe([this](engine::Unit) { onClichJump(*recipe_); }).AddTo(*this);
    SetUp();
}

// Also covers a scene replaced without a button press; after an earlier Leave the hook is no
// longer this dialog's and nothing happens.
void RecipeDetailView::OnDestroy() { Leave(); }

void RecipeDetailView::Leave() {
    // Cleared only while it is still this dialog's, so a later detail keeps its own.
    if (ShopItemPurchaseView::refashStart.view.get() == this) ShopItemPurchaseView::refashStart = {};
}

void RecipeDetailView::SetUp() {
    ProductData& recipe = *recipe_;
    SetRecipe(recipe, viewType_);
    const bool b = CheckAmountAndChangeTextColor(recipe);
    const bool c = CheckTank(recipe);
    const bool bulk = viewType_ == ProductViewType::BulkOrder;
    const bool ready = bulk ? b : b && c;
    if (auto* next = nextButton.get()) next->SetInteractable(ready);
    // Hidden in exactly the case where the tank caution shows: ordinary cooking, enough materials,
    // no room. If materials are missing as well as room, the selector stays and the caution does
    // not appear.
    if (auto* selector = panSelector.get()) selector->gameObject().SetActive(bulk || c || !b);
    if (auto* disabled = disabledNextButton.get()) disabled->gameObject().SetActive(!ready);
    GameObjectExtensions::SetActive(tankCaution, !bulk && b && !c);
}

void RecipeDetailView::SetRecipe(ProductData& recipe, ProductViewType viewType) {
    const GameData& data = GameDataManager::GameData();
    // Counts shelf and tanks together: 3 units on the shelf and tanks with 20 and 5 of the flavour
    // make 28.
    int stock = 0;
    for (const ProductStockData& unit : data.ShopStock) stock += unit.FlavorId == recipe.id;
    for (const StorageTank& tank : data.StorageTanks)
        if (tank.FlavorId == recipe.id) stock += tank.Stock();
    if (auto* t = flavorStock.get()) t->SetText(engine::Format("{0}{1}", ScriptLocalization::UI::RecipeChoiceMyStockPrefix(), stock));
    if (auto* t = flavorName.get()) t->SetText(recipe.Name());
    if (auto* t = flavorPrice.get()) t->SetText(std::to_string(recipe.price));
    if (auto* t = flavorVolume.get()) t->SetText(std::to_string(recipe.volume));
    if (auto* t = flavorText.get()) t->SetText(recipe.Text());
    RecipeMaterials::ShowIcon(flavorImageTarget.get(), recipe.GetIconPrefab());

    const auto list = recipe.MaterialList();
    if (auto* t = cornAmountText.get()) t->SetText(engine::Format(cornAmountFormat, data.cornSeed, list[0].second));

    auto parentOf = [](engine::Handle<engine::ui::Text>& text) -> engine::GameObject* {
        auto* t = text.get();
        auto* parent = t ? t->transform().parent() : nullptr;
        return parent ? &parent->gameObject() : nullptr;
    };
    auto show = [](engine::GameObject* object, bool shown) {
        if (object) object->SetActive(shown);
    };
    const bool normal = viewType == ProductViewType::Default;
    GameObjectExtensions::SetActive(flavorVolumeObject, normal);
    show(parentOf(flavorPrice), normal);
    show(parentOf(flavorVolume), !normal);
    // Hidden but not shown again here; the road is fixed in Start, so a repeated SetUp has nothing
    // to bring back.
    if (!normal) show(parentOf(flavorStock), false);

    if (auto* t = flavor1AmountText.get())
        t->SetText(engine::Format(flavorAmountFormat, RecipeMaterials::OwnedAmount(data, list[1].first), list[1].second));
    RecipeMaterials::ShowMaterialIcon(flavor1IconTarget.get(), list[1].first);
    const bool third = RecipeMaterials::HasThirdMaterial(recipe);
    // Index 2 is read even without a third material, so MaterialList must hold three entries;
    // flavor2View then hides the text.
    if (auto* t = flavor2AmountText.get())
        t->SetText(engine::Format(flavorAmountFormat, RecipeMaterials::OwnedAmount(data, list[2].first), list[2].second));
    if (third) RecipeMaterials::ShowMaterialIcon(flavor2IconTarget.get(), list[2].first);
    GameObjectExtensions::SetActive(flavor2View, third);
}

bool RecipeDetailView::CheckAmountAndChangeTextColor(ProductData& recipe) {
    const MaterialCheck check = CheckAmount(recipe);
    auto paint = [this](engine::Handle<engine::ui::Text>& text, bool covered) {
        if (auto* t = text.get()) t->color = covered ? NormalTextColor : redColor;
    };
    paint(cornAmountText, check.corn);
    paint(flavor1AmountText, check.material1);
    paint(flavor2AmountText, check.material2);
    return check.All();
}

void RecipeDetailView::onClichJump(ProductData& recipe) {
    const MaterialCheck check = CheckAmount(recipe);
    // Corn comes first and ends the tap, because it is collected in the corn field, not bought
    // here.
    if (!check.corn) {
        GetRewardDialog::ShowCollectCornDialog([] { TransitionManager::Instance().LoadScene(GameScenes::CornField); }, {});
        return;
    }
    const auto list = recipe.MaterialList();
    auto& transition = TransitionManager::Instance();
    if (!check.material1) transition.SetJumpId(list[1].first);
    if (!check.material2) transition.SetJumpId2(list[2].first);
    // Nothing missing means the button was disabled for lack of room, and buying would not help.
    if (check.material1 && check.material2) return;
    if (check.material1) {
        Jump(transition.JumpId2());
        transition.SetJumpId2(-1);
        return;
    }
    // Reached when the first material is missing, alone or with the second. With ids 4 and 9 both
    // short, Jump(4) runs and JumpId returns to -1, while JumpId2 stays 9 and an action is stored
    // that can open the next purchase through Jump.
    Jump(transition.JumpId());
    transition.SetJumpId(-1);
    if (!check.material2 && transition.JumpId2() != -1) {
        engine::Handle<RecipeDetailView> self(*this);
        // The action is static and may outlive this dialog, so it holds a handle and checks it.
        ShopItemPurchaseView::jumpPurchaseAction = [self](int itemid) {
            if (auto* view = self.get()) view->Jump(itemid);
        };
    }
}

void RecipeDetailView::Jump(int itemid) {
    std::shared_ptr<ShopData> row = GetShopData(itemid);
    if (!row) {
        engine::Log::Info("null== shopData");
        return;
    }
    const int wallet = CoinManager::ExistsInstance() ? CoinManager::Instance().OwnCoin() : GameDataManager::GameData().coin;
    // Compared with the price of one unit only; the total for the chosen count is worked out in
    // the purchase callback.
    if (wallet < row->price) {
        GetRewardDialog::ShowUnColdDialog([] { engine::Log::Info("RecipeDetailView: not enough coins for the material"); }, {});
        return;
    }
    if (ShopItemPurchaseView::jumpPurchase) return;
    ShopItemPurchaseView::ShowDialog(
        {row, Shopping::GetItemAmount(*row)},
        [row](int count, int unitPrice) {
            // A unitPrice of -1 means the row's own price: at 50 a unit, 3 units cost 150, while a
            // unitPrice of 40 makes it 120. The captured shared pointer keeps the row alive until
            // the dialog answers.
            const int unit = unitPrice == -1 ? row->price : unitPrice;
            PayAndSave(count * unit, [&](GameData&) { Shopping::AddItem(*row, count); }, "RecipeDetailView");
        },
        {});
}

void RecipeDetailView::PlaceTutorialMask() {
    auto* next = nextButton.get();
    auto* parent = transform().parent();
    auto* grandparent = parent ? parent->parent() : nullptr;
    auto* target = next ? dynamic_cast<engine::ui::RectTransform*>(&next->transform()) : nullptr;
    // The mask is optional: without a grandparent, a RectTransform target or a TutorialManager,
    // none is placed and the dialog works as usual.
    if (!grandparent || !target || !TutorialManager::ExistsInstance()) return;
    if (engine::GameObject* mask = TutorialManager::Instance().ShowTutorialMask(*grandparent, *target, false))
        tutorialMask_ = mask;
}

}  // namespace popshop
