// The recipe list and the recipe detail as the player uses them: which recipes show in which
// order, red amounts, the detail's checks of materials and room, the consumption, the pan
// choice, buying what is missing and the start of cooking.
#include <gtest/gtest.h>

#include "core/ColorExtensions.h"
#include "engine/platform/PlayerPrefs.h"
#include "kitchen/RecipeDetailView.h"
#include "kitchen/RecipeSelectDialog.h"
#include "shop/ShopItemPurchaseView.h"
#include "tests/game/kitchen/CookingRoadSupport.h"

namespace popshop {
namespace {

using testing::Recipe;
using testing::ShopRow;

// Builds a Const::TankCapacity tank for one flavour, with all its stock of Normal rarity. AddStock
// is skipped for a stock of 0, so Tank(-1, 0) gives a tank that holds nothing and keeps -1 as its
// flavour.
StorageTank Tank(int flavor, int stock) {
    StorageTank tank;
    tank.Capacity = Const::TankCapacity;
    tank.FlavorId = flavor;
    if (stock > 0) tank.AddStock(ProductRarity::Normal, stock);
    return tank;
}

class RecipeRoad : public testing::CookingRoadFixture {
protected:
    // Both members are static and outlive a test. An action left in them would carry over into the
    // next test, so they are emptied before the base class tears down.
    void TearDown() override {
        ShopItemPurchaseView::jumpPurchaseAction = {};
        ShopItemPurchaseView::refashStart = {};
        CookingRoadFixture::TearDown();
    }
    // Keeps the order of ListedRecipes, so one comparison of ids checks both which recipes are
    // listed and where they stand. No scene has to be open for it.
    std::vector<int> ListedIds() {
        std::vector<int> ids;
        for (const auto& recipe : RecipeSelectDialog::ListedRecipes()) ids.push_back(recipe->id);
        return ids;
    }
    // The recipe and the view type travel through the cache, so Cache has to run before
    // ShowDialog. The frames let the dialog load. The result can be null, and a second call in the
    // same test returns the view to use from then on.
    RecipeDetailView* OpenDetail(std::shared_ptr<ProductData> recipe, ProductViewType type = ProductViewType::Default) {
        Open(GameScenes::Main);
        Cache(std::move(recipe), type);
        RecipeDetailView::ShowDialog({});
        rt.StepFrames(3);
        return Find<RecipeDetailView>();
    }
};

TEST_F(RecipeRoad, TheListShowsWhatCanBeHadOwnedFirstAndShopRecipesLast) {
    struct Case { const char* what; std::vector<int> owned; std::vector<int> want; };
    // 1 and 4 come with shop levels; 2 and 5 are sold by the shop (2 from a hidden row); 3 is a
    // shop-only recipe no row sells.
    UseRecipes({Recipe(5, Const::SpecialShopLevel), Recipe(1, 1), Recipe(2, Const::SpecialShopLevel),
                Recipe(3, Const::SpecialShopLevel), Recipe(4, 3)});
    // Row 3 sells a material whose id is also 3. It must not count as a shop row for recipe 3, so
    // the category has to be compared along with the id.
    UseShopRows({ShopRow(1, 2, ItemCategory::Recipe, 3, true), ShopRow(2, 5, ItemCategory::Recipe),
                 ShopRow(3, 3, ItemCategory::Material)});
    // With 5 and 4 owned, the owned ones come first as 4, 5 because a level recipe goes before a
    // shop recipe; then 1, 2 follow by the same rule. Recipe 3 stays out even when it is owned,
    // and 5 stands before 2 in each case.
    for (const auto& [what, owned, want] : {Case{"only the first", {1}, {1, 4, 5, 2}},
                                            {"a shop recipe owned before a level one", {5, 4}, {4, 5, 1, 2}},
                                            {"all of them", {1, 2, 3, 4, 5}, {1, 4, 5, 2}}}) {
        Data().MyRecipes = owned;
        EXPECT_EQ(ListedIds(), want) << what;
    }
}

TEST_F(RecipeRoad, OwnedRowsOpenTheirDetailLockedOnesSayWhyAndMissingAmountsShowRed) {
    UseRecipes({Recipe(1, 1, 10, 5, 2, 3), Recipe(2, 4), Recipe(3, Const::SpecialShopLevel)});
    UseShopRows({ShopRow(1, 3, ItemCategory::Recipe)});
    Data().MyRecipes = {1};
    Data().cornSeed = 5;  // enough corn, no materials
    Open(GameScenes::Main);
    RecipeSelectDialog::ShowDialog(ProductViewType::Default, {});
    rt.StepFrames(3);
    auto* list = Find<RecipeSelectDialog>();
    ASSERT_NE(list, nullptr);
    auto rows = list->Rows();
    ASSERT_EQ(rows.size(), 3u);
    const engine::Color red = ColorExtensions::FromColorCode(Const::RedColorString);
    EXPECT_FALSE(Shown(rows[0]->lockPanel));
    EXPECT_TRUE(Shown(rows[0]->flavor2View));
    EXPECT_EQ(rows[0]->cornAmountText->text(), "x5");
    // The player has exactly the 5 corn the recipe needs, so an equal amount counts as enough and
    // is not red. The two materials are at zero and are red.
    EXPECT_FALSE(rows[0]->cornAmountText->color == red);
    EXPECT_TRUE(rows[0]->flavor1AmountText->color == red);
    EXPECT_TRUE(rows[0]->flavor2AmountText->color == red);
    EXPECT_TRUE(Shown(rows[1]->lockPanel));
    EXPECT_EQ(rows[1]->lockPanelText->text(), "Unlocks at shop level 4");
    // Recipe 2 is built without a second material, so its row hides that part, while row 0 with
    // materials 2 and 3 shows both.
    EXPECT_FALSE(Shown(rows[1]->flavor2View));
    EXPECT_EQ(rows[2]->lockPanelText->text(), "Get this recipe in the shop");

    rows[1]->detailButton->Press();  // locked: nothing
    rt.StepFrames(3);
    EXPECT_FALSE(Loaded(GameScenes::RecipeChoice));
    rows[0]->detailButton->Press();
    rows[0]->detailButton->Press();  // within 0.3 s: one detail only
    rt.StepFrames(3);
    EXPECT_TRUE(Loaded(GameScenes::RecipeChoice));
    // The row hands its recipe to the detail through the cache under CookingDataTag, so the id
    // found there tells which row was pressed.
    EXPECT_EQ(LocalCacheManager::Load<std::shared_ptr<ProductData>>(PopcornGameManager::CookingDataTag)->id, 1);
    EXPECT_EQ(TransitionManager::Instance().loadedSceneList().size(), 2u);
}

// With no tutorial flag finished, the list cannot be scrolled and carries a mask. Pressing the
// first row's button removes the mask, which is why it is looked up again after two frames.
TEST_F(RecipeRoad, DuringTheFirstPlayTheListStandsStillAndPointsAtTheFirstRow) {
    Data().FinishedFlags = TutorialFlag::None;
    Data().MyRecipes = {1};
    Open(GameScenes::Main);
    RecipeSelectDialog::ShowDialog(ProductViewType::Default, {});
    rt.StepFrames(3);
    auto* list = Find<RecipeSelectDialog>();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->scrollRect->vertical);
    ASSERT_NE(list->TutorialMask(), nullptr);
    list->Rows()[0]->detailButton->Press();
    rt.StepFrames(2);
    EXPECT_EQ(list->TutorialMask(), nullptr);
}

// The batch is 5 pieces of flavour 1. 15 on the shelf plus 5 makes 20 and just fits. With 16 the
// shelf has 4 places and tank A has 3: together 7, yet the answer is no, because a batch is never
// split. A tank at 15 takes exactly 5, and a tank of flavour 2 does not count, however empty it
// is.
TEST_F(RecipeRoad, RoomIsTheShelfAloneOrOneSingleTank) {
    struct Case { const char* what; int shelf; std::vector<StorageTank> tanks; bool want; };
    for (const auto& [what, shelf, tanks, want] :
         {Case{"15 on the shelf, tanks full", 15, {Tank(1, 20), Tank(2, 20)}, true},
          {"16 on the shelf, one empty tank", 16, {Tank(2, 20), Tank(-1, 0)}, true},
          {"16 on the shelf, A at 17 of 20", 16, {Tank(1, 17)}, false},
          {"full shelf, A at 15 of 20", 20, {Tank(1, 15)}, true},
          {"full shelf, another flavour's tank with room", 20, {Tank(2, 3)}, false}}) {
        // CheckTank is static and reads the player's data, so each case replaces the shelf and the
        // tanks completely and needs no open detail.
        Data().ShopStock.assign(static_cast<std::size_t>(shelf), ProductStockData{1, ProductRarity::Normal, 0});
        Data().StorageTanks = tanks;
        EXPECT_EQ(RecipeDetailView::CheckTank(*Recipe(1, 1, 5)), want) << what;
    }
}

TEST_F(RecipeRoad, ConsumingTakesTheBatchsCornAndMaterialsAndSaves) {
    Data().cornSeed = 12;
    Data().Material = {{2, 4}, {3, 1}};
    // Remembered to show that spending corn lowers cornSeed only and leaves the running total of
    // added corn alone.
    const int gained = Data().TotalAddCornSeed;
    auto recipe = Recipe(1, 1, 10, 5, 2, 3);
    EXPECT_TRUE(RecipeDetailView::CheckAmount(*recipe).All());
    RecipeDetailView::ConsumeMaterial(*recipe);
    // The comparison uses reloaded data, so it holds only if ConsumeMaterial has saved by itself.
    const GameData saved = Reloaded();
    EXPECT_EQ(saved.cornSeed, 7);
    EXPECT_EQ(saved.TotalAddCornSeed, gained);
    // One piece of each material goes per batch: 4 becomes 3 and 1 becomes 0. A used-up material
    // keeps its entry with the amount 0 and is not removed from the list.
    EXPECT_EQ(saved.Material, (std::vector<MaterialData>{{2, 3}, {3, 0}}));
    const MaterialCheck after = RecipeDetailView::CheckAmount(*recipe);
    // 7 corn still covers 5 and 3 pieces cover 1, but material 3 is at 0, so only the last flag
    // drops.
    EXPECT_TRUE(after.corn && after.material1);
    EXPECT_FALSE(after.material2);
    // A two-material recipe never asks for the third.
    EXPECT_TRUE(RecipeDetailView::CheckAmount(*Recipe(2, 1, 10, 5, 2, 0)).material2);
    // The first play cooks again after a burnt batch without a check: nothing goes below 0.
    RecipeDetailView::ConsumeMaterial(*recipe);
    // Over the two calls corn goes 7, 2, 0 and not to -3. Material 2 goes 3, 2, 1, and material 3
    // stays at 0.
    RecipeDetailView::ConsumeMaterial(*recipe);
    EXPECT_EQ(Reloaded().cornSeed, 0);
    EXPECT_EQ(Reloaded().Material, (std::vector<MaterialData>{{2, 1}, {3, 0}}));
}

TEST_F(RecipeRoad, TheDetailEnablesCookingOnlyWithMaterialsAndRoom) {
    Data().cornSeed = 20;
    Data().Material = {{2, 5}};
    RecipeDetailView* detail = OpenDetail(Recipe(1, 1, 10, 5, 2, 0));
    ASSERT_NE(detail, nullptr);
    // Material id 0 means the recipe has no second material, so that part of the detail is hidden.
    EXPECT_FALSE(Shown(detail->flavor2View));
    EXPECT_TRUE(detail->nextButton->interactable());
    EXPECT_FALSE(Shown(detail->disabledNextButton));
    EXPECT_TRUE(Shown(detail->panSelector));
    EXPECT_FALSE(Shown(detail->tankCaution));
    // The amount owned comes before the amount needed. Corn is written without spaces around the
    // slash and materials with them, and the texts are compared exactly.
    EXPECT_EQ(detail->cornAmountText->text(), "20/5");
    EXPECT_EQ(detail->flavor1AmountText->text(), "5 / 1");
    EXPECT_EQ(detail->flavorStock->text(), "In stock: 0");

    // No room: the caution takes the pan's place.
    Data().ShopStock.assign(20, ProductStockData{4, ProductRarity::Normal, 0});
    // The shelf holds 20 pieces and the only tank is full with flavour 3, so neither can take
    // recipe 1.
    Data().StorageTanks = {Tank(3, 20)};
    detail = OpenDetail(Recipe(1, 1, 10, 5, 2, 0));
    EXPECT_FALSE(detail->nextButton->interactable());
    EXPECT_TRUE(Shown(detail->disabledNextButton));
    EXPECT_FALSE(Shown(detail->panSelector));
    EXPECT_TRUE(Shown(detail->tankCaution));
    detail->disabledNextButton->Press();  // everything is there: the tap does nothing
    rt.StepFrames(3);
    EXPECT_EQ(SceneCount(), 2);

    // A bulk-order item needs no room.
    detail = OpenDetail(Recipe(1, 1, 10, 5, 2, 0), ProductViewType::BulkOrder);
    // The shelf and the tank are still full from the step before, so the view type alone makes the
    // difference here.
    EXPECT_TRUE(detail->nextButton->interactable());
    EXPECT_FALSE(Shown(detail->tankCaution));
}

// Corn and a material are both missing, and the shop sells that material for less than the 500
// coins at hand. Corn is handled first, so no purchase opens and none is left waiting: JumpId
// stays -1.
TEST_F(RecipeRoad, MissingCornOpensOnlyTheCornNotice) {
    UseShopRows({ShopRow(1, 2, ItemCategory::Material)});
    Data().cornSeed = 1;
    Data().coin = 500;
    RecipeDetailView* detail = OpenDetail(Recipe(1, 1, 10, 5, 2, 0));
    ASSERT_NE(detail, nullptr);
    const engine::Color red = ColorExtensions::FromColorCode(Const::RedColorString);
    EXPECT_TRUE(detail->cornAmountText->color == red);
    EXPECT_TRUE(detail->flavor1AmountText->color == red);
    // Lack of ingredients does not bring up the room caution; the pan choice gives way only when
    // there is no room.
    EXPECT_TRUE(Shown(detail->panSelector));
    detail->disabledNextButton->Press();
    rt.StepFrames(3);
    EXPECT_TRUE(Loaded(GameScenes::WatchMovieCoin));
    EXPECT_FALSE(Loaded(GameScenes::Purchase));
    EXPECT_EQ(TransitionManager::Instance().JumpId(), -1);
}

// One tap on the disabled button starts both purchases in a row. The first costs 10 and the second
// 20, so 500 coins end at 470, and both jump ids are back at -1 when nothing is left to buy.
TEST_F(RecipeRoad, BothMaterialsMissingBuysOneAfterTheOtherAndRefreshesTheDetail) {
    UseShopRows({ShopRow(1, 2, ItemCategory::Material, 10), ShopRow(2, 3, ItemCategory::Material, 20)});
    Data().cornSeed = 20;
    Data().coin = 500;
    RecipeDetailView* detail = OpenDetail(Recipe(1, 1, 10, 5, 2, 3));
    ASSERT_NE(detail, nullptr);
    detail->disabledNextButton->Press();
    rt.StepFrames(3);
    auto* purchase = Find<ShopItemPurchaseView>();
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(purchase->name->text(), ShopRow(1, 2, ItemCategory::Material)->Name());
    purchase->purchaseOnButton->Press();
    rt.StepSeconds(0.5f);
    // The same detail object is read before and after, so the purchase has to refresh the open
    // view and not open a new one.
    EXPECT_EQ(detail->flavor1AmountText->text(), "1 / 1");
    // The second purchase is looked up afresh, because the pointer to the first view must not be
    // used after its purchase is done. The price of 20 shows that it is the second row.
    purchase = Find<ShopItemPurchaseView>();
    ASSERT_NE(purchase, nullptr) << "the second material's purchase follows";
    EXPECT_EQ(purchase->NowPrice(), 20);
    purchase->purchaseOnButton->Press();
    rt.StepSeconds(0.5f);
    EXPECT_EQ(detail->flavor2AmountText->text(), "1 / 1");
    EXPECT_TRUE(detail->nextButton->interactable());
    EXPECT_EQ(Reloaded().coin, 470);
    EXPECT_EQ(TransitionManager::Instance().JumpId(), -1);
    EXPECT_EQ(TransitionManager::Instance().JumpId2(), -1);
}

TEST_F(RecipeRoad, CookingStartsWithTheChosenPanAndTheFirstCookingIsReportedOnce) {
    Data().cornSeed = 20;
    Data().Material = {{2, 5}};
    Data().Pans = {1, 3};
    Data().SelectedPanId = 7;  // no longer owned: the first pan is chosen
    // The preference is kept outside the game data, so it is deleted here to make this the first
    // cooking. Starting to cook then sets it to 1.
    engine::PlayerPrefs::DeleteKey(RecipeDetailView::FirstLevelPreference);
    RecipeDetailView* detail = OpenDetail(Recipe(1, 1, 10, 5, 2, 0));
    ASSERT_NE(detail, nullptr);
    PanSelector& pans = *detail->panSelector;
    ASSERT_EQ(pans.PanList().size(), 2u);
    EXPECT_EQ(pans.SelectedPanData().Value()->id, 1);
    EXPECT_TRUE(Shown(pans.prevPanButton));
    // The choice wraps around: one step back from pan 1, the first of two, gives pan 3. The new
    // choice is written to SelectedPanId at once, before cooking starts.
    pans.prevPanButton->Press();  // from the first round to the last
    EXPECT_EQ(pans.SelectedPanData().Value()->id, 3);
    EXPECT_EQ(Data().SelectedPanId, 3);
    detail->nextButton->Press();
    rt.StepFrames(3);
    EXPECT_TRUE(Loaded(GameScenes::Cooking));
    EXPECT_FALSE(Loaded(GameScenes::RecipeChoice));
    // The cooking scene gets its pan through the cache, so the entry must hold the pan chosen last
    // and not the one first shown.
    EXPECT_EQ(LocalCacheManager::Load<std::shared_ptr<PanData>>(PopcornGameManager::PanDataTag)->id, 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(RecipeDetailView::FirstLevelPreference, 0), 1);
    // The refresh action belongs to the detail, which is unloaded by now, so it must not stay set
    // in the static member.
    EXPECT_FALSE(static_cast<bool>(ShopItemPurchaseView::refashStart.action));
}

// With a single pan there is nothing to switch to, so the objects of both arrows are inactive; two
// pans are enough to show them.
TEST_F(RecipeRoad, OnePanShowsNoArrows) {
    Data().Pans = {1};
    RecipeDetailView* detail = OpenDetail(Recipe(1, 1));
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->panSelector->prevPanButton->gameObject().activeSelf());
    EXPECT_FALSE(detail->panSelector->nextPanButton->gameObject().activeSelf());
}

}  // namespace
}  // namespace popshop

namespace popshop {
namespace {

// Presses the button in the Main scene by its name instead of calling ShowDialog, so the link from
// the kitchen to the list is tested as well.
TEST_F(RecipeRoad, TheKitchensCookButtonOpensTheList) {
    Data().MyRecipes = {1};
    Open(GameScenes::Main);
    rt.StepSeconds(1.f);
    Press("CookingButton");
    rt.StepFrames(3);
    EXPECT_TRUE(Loaded(GameScenes::Recipe));
}

}  // namespace
}  // namespace popshop
