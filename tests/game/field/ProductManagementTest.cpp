// The storage-tank screen: its order and slots on opening, buying the next tank, swapping by
// two taps (and a swap given up), tasting a tank, the detail button, the refill switch and the
// shop floor's pause; and its two dialogs: the tank detail and the tasting.
#include <gtest/gtest.h>

#include <cerrno>
#include <map>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "field/ProductManagement.h"
#include "field/RarityView.h"
#include "field/TankDetailView.h"
#include "field/TastingView.h"
#include "market/BrotherPinkView.h"
#include "market/Market.h"
#include "shop/CoinManager.h"
#include "tests/game/field/FieldTestSupport.h"

namespace popshop {
namespace {

// Each stock entry carries the tank's flavour. Without stocks the tank counts as empty but still
// has a flavour id, a difference several tests rely on.
StorageTank Tank(int flavor, std::vector<std::pair<ProductRarity, int>> stocks = {}) {
    StorageTank tank;
    tank.Capacity = Const::TankCapacity;
    tank.FlavorId = flavor;
    for (auto [grade, count] : stocks) tank.Stocks.push_back({flavor, grade, count});
    return tank;
}

// Each test fills the save through OpenTanks, which also sets screen; Slot and Tap work through
// that pointer. Opening again replaces it, so slots have to be fetched anew afterwards.
class ProductManagementTest : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Marks the management tutorial as finished before a test opens the screen.
        Data().FinishedFlags = Data().FinishedFlags | TutorialFlag::Management;
    }
    void OpenTanks(std::vector<StorageTank> tanks, int coins = 0) {
        Data().StorageTanks = std::move(tanks);
        Data().coin = coins;
        Open(GameScenes::ProductManagement);
        screen = engine::Object::FindObjectOfType<ProductManagement>();
        ASSERT_NE(screen, nullptr);
    }
    // Slots are numbered from 1 as on screen, while tankList starts at 0. Valid numbers are 1 to
    // 7.
    ProductManagementTankView& Slot(int number) { return *screen->view.get()->tankList[number - 1].get(); }
    void Tap(int number) {
        engine::PointerEventData finger;
        Slot(number).OnPointerClick(finger);
        rt.StepFrame();
    }
    // Reads the save back from disk, so it proves what was written and not what is in memory. An
    // empty tank gives 0 even when it still has a flavour id.
    std::vector<int> SavedFlavours() {
        std::vector<int> flavours;
        for (const auto& tank : Reloaded().StorageTanks) flavours.push_back(tank.IsEmpty() ? 0 : tank.FlavorId);
        return flavours;
    }
    // Also false when a parent is hidden, unlike the activeSelf checks, which look at the object's
    // own switch alone.
    bool Shown(const engine::Handle<engine::GameObject>& object) { return object.get()->activeInHierarchy(); }

    ProductManagement* screen = nullptr;
};

TEST_F(ProductManagementTest, OpeningPutsTheTanksWithStockFirstInTheirOrderAndSaves) {
    // The tanks with stock, 3 and 5, move to the front and the empty ones, 0 and 7, follow; both
    // groups keep their order, so the ids end as 3, 5, 0, 7.
    OpenTanks({Tank(0), Tank(3, {{ProductRarity::Normal, 4}}), Tank(7), Tank(5, {{ProductRarity::Gold, 2}})});
    EXPECT_EQ(SavedFlavours(), (std::vector<int>{3, 5, 0, 0}));
    EXPECT_EQ(Reloaded().StorageTanks[2].FlavorId, 0);  // the empty ones keep theirs
    EXPECT_EQ(Reloaded().StorageTanks[3].FlavorId, 7);
    EXPECT_EQ(Slot(1).tankStock.get()->text(), "4/20  pcs");
    EXPECT_TRUE(Market::Instance().IsPause.Value());
    // Leaving for another scene has to lift the pause again, and the two frames let the change
    // take place.
    engine::SceneManager::LoadScene(ToString(GameScenes::CornField));
    rt.StepFrames(2);
    EXPECT_FALSE(Market::Instance().IsPause.Value());
}

TEST_F(ProductManagementTest, WithThreeTanksSlotFourIsForSaleTheRestLockedAndArrowsFollowTheRefillOrder) {
    // 2999 is one coin short of slot 4's price, so the slot is offered but cannot be bought.
    OpenTanks({Tank(1), Tank(2), Tank(3)}, 2999);
    const TankState want[] = {TankState::Unlock, TankState::Unlock, TankState::Unlock, TankState::Lock,
                              TankState::Unavailable, TankState::Unavailable, TankState::Unavailable};
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(Slot(k).State(), want[k - 1]) << k;
        // An arrow does not mean that a tank is owned: slots 5 and 6 show one while unavailable,
        // and slot 3 is unlocked without one.
        EXPECT_EQ(Shown(Slot(k).arrow), k != 3 && k != 4 && k != 7) << k;
    }
    EXPECT_EQ(Slot(4).price.get()->text(), "3000");
    EXPECT_FALSE(Slot(4).CanBuy());
    EXPECT_TRUE(Shown(Slot(4).purchaseButtonDisabledObject));
    // Only the next slot for sale has a purchase button; those beyond it hide theirs instead of
    // showing it disabled.
    EXPECT_FALSE(Slot(5).purchaseButton.get()->gameObject().activeSelf());

    std::vector<StorageTank> seven(7, Tank(1));
    // With all seven tanks owned there is no next slot to offer, so none may be left as Lock,
    // however many coins there are.
    OpenTanks(seven, 100000);
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(Slot(k).State(), TankState::Unlock) << k;
}

TEST_F(ProductManagementTest, BuyingSlotFourAppendsAnEmptyTankAndOffersSlotFiveInRedWhenShort) {
    OpenTanks({Tank(1), Tank(2), Tank(3)}, 4000);
    Press("TankPurchaseButton");  // the first shown: slot 4's
    // The purchase dialog is a scene of its own and needs a few frames to load before its button
    // can be pressed.
    rt.StepFrames(3);
    ASSERT_TRUE(Loaded(GameScenes::Purchase));
    rt.StepFrames(2);
    Press("PurchaseButton");  // the dialog's
    rt.StepSeconds(0.3f);
    const GameData saved = Reloaded();
    ASSERT_EQ(saved.StorageTanks.size(), 4u);
    EXPECT_EQ(saved.StorageTanks[3].Capacity, 20);
    EXPECT_EQ(saved.StorageTanks[3].FlavorId, 0);
    EXPECT_TRUE(saved.StorageTanks[3].Stocks.empty());
    // 4000 - 3000 = 1000.
    EXPECT_EQ(saved.coin, 1000);
    // The coin manager's figure is checked beside the saved one because both must agree after a
    // payment.
    EXPECT_EQ(CoinManager::Instance().OwnCoin(), 1000);
    EXPECT_EQ(Slot(4).State(), TankState::Unlock);
    EXPECT_EQ(Slot(5).State(), TankState::Lock);
    EXPECT_EQ(Slot(5).price.get()->text(), "5000");
    // The 1000 coins left do not reach 5000, which also turns the price red.
    EXPECT_FALSE(Slot(5).CanBuy());
    const engine::Color red = Slot(5).price.get()->color;
    EXPECT_NEAR(red.r, 0xfb / 255.f, 1e-3);
    EXPECT_NEAR(red.g, 0x63 / 255.f, 1e-3);
}

TEST_F(ProductManagementTest, ATankPurchaseWhoseSaveWritesNothingCostsNothing) {
    OpenTanks({Tank(1)}, 600);
    Press("TankPurchaseButton");
    rt.StepFrames(5);
    // Opening the temporary file fails, so the save cannot begin. The fault is set after the
    // screen has opened, as opening saves too, and is cleared right after the press so that it
    // touches no other write.
    engine::SetFileFaultForTesting(engine::FileFault{engine::FileStep::OpenTemp, EACCES});
    engine::LogCapture log;
    Press("PurchaseButton");
    engine::SetFileFaultForTesting(std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nothing was paid"));
    // The tank list, the coins in the save data and the coin manager's figure must all be as
    // before; a tank kept without payment, or coins taken without a tank, would show here.
    EXPECT_EQ(Data().StorageTanks.size(), 1u);
    EXPECT_EQ(Data().coin, 600);
    EXPECT_EQ(CoinManager::Instance().OwnCoin(), 600);
    EXPECT_EQ(Slot(2).State(), TankState::Lock);
}

TEST_F(ProductManagementTest, TwoTapsSwapTwoTanksOnScreenAndInTheSaveAndOneTankTwiceSwapsNothing) {
    OpenTanks({Tank(1, {{ProductRarity::Normal, 1}}), Tank(2, {{ProductRarity::Normal, 2}}),
               Tank(3, {{ProductRarity::Normal, 3}})});
    // Read after opening, because opening the screen writes the save itself.
    const auto before = engine::ReadWholeFile(File("Main_Data.tobrin")).bytes;
    Tap(2);
    EXPECT_EQ(screen->State(), ManagementState::Replacing);
    EXPECT_EQ(Slot(2).State(), TankState::Selected);
    // A second tap on the same slot ends the swap, and the file must stay the same byte for byte.
    Tap(2);
    EXPECT_EQ(screen->State(), ManagementState::None);
    EXPECT_EQ(Slot(2).State(), TankState::Unlock);
    EXPECT_EQ(engine::ReadWholeFile(File("Main_Data.tobrin")).bytes, before);  // not saved

    Tap(1);
    Tap(3);
    // Slots 1 and 3 trade places and slot 2 stays; the stock texts show that the contents move
    // together with the flavour.
    EXPECT_EQ(SavedFlavours(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Slot(1).tankStock.get()->text(), "3/20  pcs");
    EXPECT_EQ(Slot(3).tankStock.get()->text(), "1/20  pcs");
}

TEST_F(ProductManagementTest, ASwapGivenUpForTheDetailNeverCompletesLater) {
    OpenTanks({Tank(1, {{ProductRarity::Normal, 1}}), Tank(2, {{ProductRarity::Normal, 2}}),
               Tank(3, {{ProductRarity::Normal, 3}})});
    Tap(1);  // a swap begins...
    Slot(2).detailButton.get()->Press();  // ...and is given up for the detail
    rt.StepFrames(3);
    // Opening the detail has to drop the first choice as well as leave the Replacing state.
    EXPECT_EQ(screen->State(), ManagementState::None);
    TransitionManager::Instance().UnloadScene(GameScenes::PopcornDescription);
    rt.StepFrames(3);
    // Had slot 1 still been remembered, this tap would complete the old swap and save 3, 2, 1.
    Tap(3);  // a new first tap, not the old swap's second
    EXPECT_EQ(screen->State(), ManagementState::Replacing);
    EXPECT_EQ(SavedFlavours(), (std::vector<int>{1, 2, 3}));
    // This is the second tap of the new swap, so slots 3 and 2 trade places: 1, 2, 3 becomes 1, 3,
    // 2.
    Tap(2);
    EXPECT_EQ(SavedFlavours(), (std::vector<int>{1, 3, 2}));
}

TEST_F(ProductManagementTest, TastingHandsHalfTheUnitsToTastingCustomersAndEmptiesTheTank) {
    struct Case {
        int units, added;
    };
    // Half the units, rounded down: 20 gives 10, 7 gives 3, and a single unit gives 0 but is used
    // up all the same.
    for (auto [units, added] : {Case{20, 10}, {7, 3}, {1, 0}}) {
        // Set back for each case, since the tasting customers would otherwise add up from one case
        // to the next.
        Data().TastingCount = 0;
        OpenTanks({Tank(4, {{ProductRarity::Normal, units}})});
        Press("TastingButton");  // the screen's
        rt.StepFrames(3);
        ASSERT_TRUE(Loaded(GameScenes::Tasting)) << units;
        // The first part of SelectedTank is the slot number, counted from 1.
        EXPECT_EQ(screen->SelectedTank().first, 1);
        Press("GiveTastingButton");
        // Gives the dialog time to close, so that the checks below find the scene unloaded.
        rt.StepSeconds(0.6f);
        const GameData saved = Reloaded();
        EXPECT_EQ(saved.TastingCount, added) << units;
        EXPECT_TRUE(saved.StorageTanks[0].IsEmpty()) << units;
        // Tasting takes the stock but leaves the flavour id on the tank.
        EXPECT_EQ(saved.StorageTanks[0].FlavorId, 4) << units;
        EXPECT_TRUE(BrotherPinkView::Instance().IsTasting());
        EXPECT_EQ(screen->State(), ManagementState::None);
        EXPECT_FALSE(Loaded(GameScenes::Tasting));
        EXPECT_FALSE(screen->tastingButton.get()->gameObject().activeSelf()) << units;  // nothing left to taste
    }
}

TEST_F(ProductManagementTest, TheTastingDialogTakesTheHighlightedTankOrTheFirstWithStockAndFollowsNewChoices) {
    OpenTanks({Tank(1, {{ProductRarity::Normal, 2}}), Tank(2, {{ProductRarity::Normal, 3}}), Tank(3)});
    // This tap begins a swap; pressing the tasting button then turns the state from Replacing to
    // Tasting and keeps the highlighted slot as the choice.
    Tap(2);  // highlighted, holding stock
    Press("TastingButton");
    rt.StepFrames(3);
    EXPECT_EQ(screen->State(), ManagementState::Tasting);
    EXPECT_EQ(screen->SelectedTank().first, 2);
    auto* dialog = engine::Object::FindObjectOfType<TastingView>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->popcornName.get()->text(), "Butter");
    // During the tasting a tap chooses a tank, and the detail buttons are hidden for that time,
    // with or without stock in the tank.
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(Slot(k).detailButton.get()->gameObject().activeSelf()) << k;

    Tap(3);  // empty: nothing changes
    EXPECT_EQ(screen->SelectedTank().first, 2);
    EXPECT_EQ(Slot(2).State(), TankState::Selected);
    Tap(1);  // the dialog follows the new choice
    EXPECT_EQ(screen->SelectedTank().first, 1);
    EXPECT_EQ(Slot(1).State(), TankState::Selected);
    EXPECT_EQ(Slot(2).State(), TankState::Unlock);
    EXPECT_EQ(dialog->popcornName.get()->text(), "Salt");
    // The package picture of the earlier choice has to be removed when the new one is put in, so
    // exactly one child remains.
    ASSERT_EQ(dialog->packageImageTarget.get()->childCount(), 1);
    EXPECT_EQ(dialog->packageImageTarget.get()->GetChild(0).gameObject().name(), "package_salt(Clone)");

    Press("CloseButton");
    rt.StepSeconds(0.6f);
    EXPECT_EQ(screen->State(), ManagementState::None);
    // Closing brings the detail buttons back only for tanks that hold something.
    EXPECT_TRUE(Slot(1).detailButton.get()->gameObject().activeSelf());
    EXPECT_FALSE(Slot(3).detailButton.get()->gameObject().activeSelf());  // empty

    // Sets the highlight directly on the empty slot. Tank 1 is chosen next because it is the first
    // with stock, not because it was chosen before.
    Slot(3).SetState(TankState::Selected);  // a highlighted empty tank gives way to the first with stock
    Press("TastingButton");
    rt.StepFrames(3);
    EXPECT_EQ(screen->SelectedTank().first, 1);
}

TEST_F(ProductManagementTest, TastingWithEveryTankEmptyOpensNothing) {
    OpenTanks({Tank(1), Tank(2)});
    EXPECT_FALSE(screen->tastingButton.get()->gameObject().activeSelf());
    // The button is hidden when there is nothing to taste, so the state is set directly. It must
    // fall back to None by itself and load no dialog.
    screen->SetState(ManagementState::Tasting);
    rt.StepFrames(3);
    EXPECT_EQ(screen->State(), ManagementState::None);
    EXPECT_FALSE(Loaded(GameScenes::Tasting));
}

TEST_F(ProductManagementTest, TheRefillSwitchSavesAtOnce) {
    OpenTanks({Tank(1)});
    EXPECT_EQ(Reloaded().RefillMode, ProductRefillMode::OneByOne);
    // The current mode hides its own "off" object, and pressing the other mode's "off" button
    // switches to that mode.
    EXPECT_FALSE(screen->view.get()->oneByOneOff.get()->gameObject().activeSelf());
    Press("TankByTankOff");
    rt.StepFrame();
    EXPECT_EQ(Reloaded().RefillMode, ProductRefillMode::TankByTank);
    EXPECT_TRUE(screen->view.get()->oneByOneOff.get()->gameObject().activeSelf());
    EXPECT_TRUE(screen->view.get()->tankByTankOn.get()->activeSelf());
}

// The detail of tank 2 of a flavour with 4 units on the shelf, 15 in tank 2 and 5 in tank 5.
TEST_F(ProductManagementTest, TheDetailCountsTheFlavourOnTheShelfAndInEveryTankAndItsGrades) {
    Data().ShopStock = std::vector<ProductStockData>(4, ProductStockData{6, ProductRarity::Normal, 1});
    // One unit of another flavour on the shelf, which the total for flavour 6 must leave out.
    Data().ShopStock.push_back({2, ProductRarity::Normal, 1});
    OpenTanks({Tank(2, {{ProductRarity::Normal, 1}}), Tank(6, {{ProductRarity::Normal, 12}, {ProductRarity::Gold, 3}}),
               Tank(1, {{ProductRarity::Normal, 1}}), Tank(3, {{ProductRarity::Normal, 1}}),
               Tank(6, {{ProductRarity::Normal, 5}})});
    Slot(2).detailButton.get()->Press();
    rt.StepFrames(3);
    auto* detail = engine::Object::FindObjectOfType<TankDetailView>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->tankNumber.get()->text(), "2");
    // 4 on the shelf, 12 + 3 in tank 2 and 5 in tank 5 make 24. The tank's own figure is only 12 +
    // 3 = 15.
    EXPECT_EQ(detail->totalStock.get()->text(), "In stock: 24");
    EXPECT_EQ(detail->tankStock.get()->text(), "Tank 2: 15 pcs");
    EXPECT_EQ(detail->name.get()->text(), "Cheese");
    EXPECT_EQ(detail->popcornImageTarget.get()->childCount(), 1);
    std::map<ProductRarity, std::string> stock;
    // Gathers the shown text by grade, so the checks do not depend on the order of the views. A
    // grade without a view would read as an empty text and fail its check.
    for (const auto& view : detail->raritySummaryView.get()->rarityStockViews)
        stock[view.get()->Rarity()] = view.get()->normalText.get()->text();
    EXPECT_EQ(stock[ProductRarity::Normal], "12 pcs");
    EXPECT_EQ(stock[ProductRarity::Gold], "3 pcs");
    EXPECT_EQ(stock[ProductRarity::Silver], "0 pcs");  // a grade the tank lacks
    EXPECT_TRUE(LocalCacheManager::Exists(TankDetailView::TankDetailDataTag));  // left for the next opening
}

TEST_F(ProductManagementTest, ADetailWithoutAFlavourRowShowsEmptyTextsAndNoIcon) {
    // No product row has the id 99, so name, text, price and picture have no source. The tank
    // number and count come from the tank itself and are still shown.
    OpenTanks({Tank(99, {{ProductRarity::Normal, 3}})});
    Slot(1).detailButton.get()->Press();
    rt.StepFrames(3);
    auto* detail = engine::Object::FindObjectOfType<TankDetailView>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->name.get()->text(), "");
    EXPECT_EQ(detail->text.get()->text(), "");
    EXPECT_EQ(detail->price.get()->text(), "");
    EXPECT_EQ(detail->popcornImageTarget.get()->childCount(), 0);
    EXPECT_EQ(detail->tankStock.get()->text(), "Tank 1: 3 pcs");
}

// Needs no scene or save: the widgets are built by hand on a runtime of the test's own.
TEST(GradeWidgets, LampsLightTheHeldGradesAndTheBadgeShowsOneGrade) {
    engine::TestRuntime rt;
    auto& lampObject = engine::GameObject::Create("Lamps");
    auto& lamps = lampObject.AddComponent<TankRarityView>();
    std::vector<engine::GameObject*> on, off;
    // Pointers to members, as pairs of the lit and the unlit object. The order of the rows fixes
    // the index of each grade, which the check below uses: Normal is 0, Silver 3, Gold 4.
    engine::Handle<engine::GameObject> TankRarityView::*pairs[][2] = {
        {&TankRarityView::normalOn, &TankRarityView::normalOff}, {&TankRarityView::yellowOn, &TankRarityView::yellowOff},
        {&TankRarityView::copperOn, &TankRarityView::copperOff}, {&TankRarityView::silverOn, &TankRarityView::silverOff},
        {&TankRarityView::goldOn, &TankRarityView::goldOff},     {&TankRarityView::rainbowOn, &TankRarityView::rainbowOff}};
    for (auto& pair : pairs) {
        on.push_back(&engine::GameObject::Create("On", &lampObject.transform()));
        off.push_back(&engine::GameObject::Create("Off", &lampObject.transform()));
        lamps.*pair[0] = on.back();
        lamps.*pair[1] = off.back();
    }
    // Silver is listed with a count of 0, so being in the list is not enough to light a lamp.
    lamps.SetHasRarity({{1, ProductRarity::Normal, 3}, {1, ProductRarity::Gold, 2}, {1, ProductRarity::Silver, 0}});
    for (std::size_t i = 0; i < 6; ++i) {
        const bool held = i == 0 || i == 4;  // Normal and Gold; Silver at 0 stays off
        EXPECT_EQ(on[i]->activeSelf(), held) << i;
        EXPECT_EQ(off[i]->activeSelf(), !held) << i;
    }

    auto& badgeObject = engine::GameObject::Create("Badge");
    auto& badge = badgeObject.AddComponent<RarityView>();
    std::vector<engine::GameObject*> grades;
    for (auto member : {&RarityView::yellowObject, &RarityView::copperObject, &RarityView::silverObject,
                        &RarityView::goldObject, &RarityView::rainbowObject}) {
        grades.push_back(&engine::GameObject::Create("Grade", &badgeObject.transform()));
        badge.*member = grades.back();
    }
    badge.SetRarity(ProductRarity::Silver);  // the Normal object is left out, as a scene may
    // With Normal left out the indices start at Yellow, so Silver is 2. The other grades must be
    // switched off, as the badge shows one at a time.
    for (std::size_t i = 0; i < grades.size(); ++i) EXPECT_EQ(grades[i]->activeSelf(), i == 2) << i;
}

}  // namespace
}  // namespace popshop
