// The shop customisation screen over the shipped worksheets: the explanation of the first visit,
// the entries' states and presses, buying within the customise coins, one selected decoration per
// category, the bonuses of a new customise level reaching the shop floor, the information
// dialog, and the chosen decorations standing at the market once the screen is closed.
#include <gtest/gtest.h>

#include "core/TransformExtensions.h"
#include "engine/core/Object.h"
#include "market/ButtonOnOff.h"
#include "market/Market.h"
#include "market/MarketView.h"
#include "market/ShopCustomize.h"
#include "market/ShopCustomizeCoinManager.h"
#include "market/ShopCustomizeInfoDialog.h"
#include "market/ShopCustomizeItem.h"
#include "market/ShopCustomizePurchaseDialog.h"
#include "market/ShopCustomizeSelector.h"
#include "market/ShopCustomizeTutorialDialog.h"
#include "market/ShopCustomizeView.h"
#include "tests/game/field/FieldTestSupport.h"

namespace popshop {
namespace {

using Category = ShopCustomizeCategory;
using State = ShopCustomizeItemState;

class CustomizeScene : public testing::GameFixture {
protected:
    // The flags let the screen open without its explanation. Level 5 puts the neon sign on sale
    // but not the gold one, and 45 coins pay for exactly the neon sign (30) and the balloons (15).
    // Tests that need other values set them before opening the scene.
    void SetUp() override {
        GameFixture::SetUp();
        Data().FinishedFlags = TutorialFlag::FirstPlay | TutorialFlag::ShopCustomize;
        Data().ViewedShopLevel = 5;
        Data().ShopCustomizeCoin = 45;
        rt.StepFrames(2);
    }
    ShopCustomize& Screen() { return *engine::Object::FindObjectOfType<ShopCustomize>(); }
    // The entries of a category in sheet order (the lists hold the categories in order).
    std::vector<ShopCustomizeItem*> Entries(Category category) {
        std::vector<ShopCustomizeItem*> entries;
        TransformExtensions::FindAllChildrensComponent<ShopCustomizeItem>(
            Screen().customizeSelector.get()->transform(), [&](ShopCustomizeItem& item) { entries.push_back(&item); });
        // The entries carry no category here, so the sheet gives the position: rows of lower
        // categories make the offset, rows of the same one the length. With four signboards,
        // Category2 begins at entry 4.
        const auto rows = SpreadsheetDataManager::Instance().GetBaseDataList<ShopCustomizeData>(Const::ShopCustomizeDataSheet);
        std::size_t first = 0, count = 0;
        for (const auto& row : rows) {
            if (row->Category() < category) ++first;
            if (row->Category() == category) ++count;
        }
        // Fewer entries than rows means the screen is not fully built. An empty list is returned
        // instead of a range running past the end.
        if (first + count > entries.size()) return {};
        return {entries.begin() + static_cast<std::ptrdiff_t>(first), entries.begin() + static_cast<std::ptrdiff_t>(first + count)};
    }
    // Does not check the index, so the category must hold that many entries and the screen must be
    // open.
    ShopCustomizeItem& Entry(Category category, int index) { return *Entries(category)[static_cast<std::size_t>(index)]; }
    // Held for 0.1 s, against 0.6 s in LongPress, to fall on the short side of the entry's limit.
    // The frames after the release give a dialog time to open.
    void ShortPress(ShopCustomizeItem& entry) {
        entry.PointerDown();
        rt.StepSeconds(0.1f);
        entry.PointerUp();
        rt.StepFrames(3);
    }
    void LongPress(ShopCustomizeItem& entry) {
        entry.PointerDown();
        rt.StepSeconds(0.6f);
        entry.PointerUp();
        rt.StepFrames(3);
    }
    // Null when no purchase dialog is open, which the tests use to tell whether a press opened
    // one.
    ShopCustomizePurchaseDialog* Dialog() { return engine::Object::FindObjectOfType<ShopCustomizePurchaseDialog>(); }
    // The decoration standing in a category's place of the screen's preview (or the market's stall).
    std::string Standing(Category category) {
        engine::Transform& target = engine::Object::FindObjectOfType<MarketView>()->GetTarget(category);
        // The last child is the one placed most recently, so it is taken even if an earlier
        // decoration is still attached. An empty place gives an empty string.
        return target.children().empty() ? std::string() : target.children().back()->gameObject().name();
    }
    // Works only for an entry on sale. A failed ASSERT here leaves this helper alone and not the
    // calling test, so callers still check the result themselves.
    void Buy(ShopCustomizeItem& entry) {
        ShortPress(entry);
        ASSERT_NE(Dialog(), nullptr);
        Dialog()->purchaseButton.get()->button.get()->Press();
        rt.StepFrames(3);
    }
};

TEST_F(CustomizeScene, TheFirstVisitSetsItsFlagAndExplainsOnce) {
    // Takes away the flag that SetUp gave, so that this counts as a first visit.
    Data().FinishedFlags = TutorialFlag::FirstPlay;
    Open(GameScenes::Customize);
    rt.StepFrames(2);
    EXPECT_TRUE(Loaded(GameScenes::CustomizeExplanation));
    // Read from the saved data while the explanation is still open: the flag is stored on showing
    // it, not on closing it.
    EXPECT_TRUE(HasFlag(Reloaded().FinishedFlags, TutorialFlag::ShopCustomize));
    engine::Object::FindObjectOfType<ShopCustomizeTutorialDialog>()->closeButton.get()->Press();
    rt.StepSeconds(0.5f);
    EXPECT_FALSE(Loaded(GameScenes::CustomizeExplanation));
    EXPECT_TRUE(Loaded(GameScenes::Customize));
    // Opening the screen again must go straight to the entries, since the flag is now set.
    Open(GameScenes::Customize);
    rt.StepFrames(2);
    EXPECT_FALSE(Loaded(GameScenes::CustomizeExplanation));
}

TEST_F(CustomizeScene, EntriesShowTheirStateAndAnswerShortAndLongPressesByIt) {
    Open(GameScenes::Customize);
    // Signboards: the wooden one (default, selected), red (level 2, on sale), neon (level 5, on
    // sale), gold (level 9, locked at shop level 5).
    const std::vector<ShopCustomizeItem*> signs = Entries(Category::Category1);
    // Stops the test here if the sheet and the list disagree, because the lines below index up to
    // 3.
    ASSERT_EQ(signs.size(), 4u);
    EXPECT_EQ(signs[0]->State(), State::Selected);
    EXPECT_EQ(signs[1]->State(), State::Unlock);
    EXPECT_EQ(signs[3]->State(), State::Lock);
    EXPECT_TRUE(signs[3]->lockObject.get()->activeSelf());
    EXPECT_FALSE(signs[3]->iconTarget.get()->gameObject().activeSelf());
    EXPECT_EQ(signs[3]->unlockLevelText.get()->text(), "9");
    EXPECT_EQ(signs[1]->priceText.get()->text(), "10");

    struct Case { int index; bool longPress; bool opens; bool detail; };
    // A locked entry ignores a short press, and a long press opens no dialog on an entry that is
    // on sale or selected. A short press opens the detail for the selected entry and the purchase
    // part for one on sale.
    for (auto [index, longPress, opens, detail] :
         {Case{3, false, false, false}, {1, true, false, false}, {0, true, false, false}, {0, false, true, true}, {1, false, true, false}}) {
        ShopCustomizeItem& entry = *signs[static_cast<std::size_t>(index)];
        if (longPress) {
            LongPress(entry);
        } else {
            ShortPress(entry);
        }
        // Has to be an ASSERT: a missing dialog would be dereferenced just below.
        ASSERT_EQ(Dialog() != nullptr, opens) << index << longPress;
        if (!opens) continue;
        EXPECT_EQ(Dialog()->detailObject.get()->activeSelf(), detail);
        // One dialog serves both uses, and exactly one of its two parts may be visible.
        EXPECT_EQ(Dialog()->purchaseObject.get()->activeSelf(), !detail);
        Dialog()->closeButton.get()->Press();
        // Half a second lets the dialog finish closing, so the next case starts without one.
        rt.StepSeconds(0.5f);
        EXPECT_EQ(Dialog(), nullptr);
    }
}

TEST_F(CustomizeScene, BuyingWithExactlyThePriceSelectsTheDecorationAndSaves) {
    // Exactly the price of the red sign, so the purchase must be allowed at equality and leave 0.
    Data().ShopCustomizeCoin = 10;
    Open(GameScenes::Customize);
    ShopCustomizeItem& wooden = Entry(Category::Category1, 0);
    ShopCustomizeItem& red = Entry(Category::Category1, 1);
    Buy(red);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(ShopCustomizeCoinManager::Instance().OwnCoin(), 0);
    EXPECT_EQ(red.State(), State::Selected);
    // The old selection falls back to Purchased, not to Unlock, as it is still owned and can be
    // chosen again.
    EXPECT_EQ(wooden.State(), State::Purchased);
    EXPECT_EQ(Standing(Category::Category1), "Signboard_board_red(Clone)");
    // Coins, points and the new item are read back from the save, which shows that the purchase
    // itself stored them.
    const GameData saved = Reloaded();
    EXPECT_EQ(saved.ShopCustomizeCoin, 0);
    EXPECT_EQ(saved.ShopCustomizePoint, 30);
    EXPECT_EQ(saved.ShopCustomizeMyItems.back(), 6);
    // The selection is saved when the screen closes or at the next purchase.
    EXPECT_EQ(Data().ShopCustomizeSettings.GetSetting(Category::Category1), 6);
}

TEST_F(CustomizeScene, ThePurchaseButtonIsOffAndTakesNoTapWhenTheCoinsFallShort) {
    // One coin below the price of 10.
    Data().ShopCustomizeCoin = 9;
    Open(GameScenes::Customize);
    ShopCustomizeItem& red = Entry(Category::Category1, 1);
    ShortPress(red);
    ShopCustomizePurchaseDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    ButtonOnOff& purchase = *dialog->purchaseButton.get();
    EXPECT_FALSE(purchase.onObject.get()->activeSelf());
    EXPECT_TRUE(purchase.offObject.get()->activeSelf());
    // Presses the inner button directly, so the test covers the refusal itself and not only the
    // look of the switched-off button. Coins and state stay as they were, and the dialog remains
    // open.
    purchase.button.get()->Press();
    rt.StepFrames(3);
    EXPECT_EQ(Data().ShopCustomizeCoin, 9);
    EXPECT_EQ(red.State(), State::Unlock);
    EXPECT_NE(Dialog(), nullptr);
}

TEST_F(CustomizeScene, EachCategoryKeepsOneSelectionAndTheMarketShowsItAfterTheClose) {
    // Must come before the scene opens, since the entries are expected to show as Purchased from
    // the start.
    Data().ShopCustomizeMyItems.push_back(9);  // the balloons, bought before
    Open(GameScenes::Customize);
    ShopCustomizeItem& pot = Entry(Category::Category2, 0);
    ShopCustomizeItem& balloons = Entry(Category::Category2, 1);
    EXPECT_EQ(balloons.State(), State::Purchased);
    // An entry already owned is selected by the press itself, with no purchase to confirm.
    ShortPress(balloons);
    EXPECT_EQ(balloons.State(), State::Selected);
    EXPECT_EQ(pot.State(), State::Purchased);
    EXPECT_EQ(Entry(Category::Category1, 0).State(), State::Selected);  // the other categories keep theirs
    EXPECT_EQ(Data().ShopCustomizeSettings.GetSetting(Category::Category2), 9);
    EXPECT_EQ(Data().ShopCustomizeSettings.GetSetting(Category::Category1), 1);
    Screen().customizeView.get()->closeButton.get()->Press();
    rt.StepFrames(4);
    EXPECT_TRUE(Loaded(GameScenes::marketing));
    // Closing the screen saves the selection; before that only the live data was checked.
    EXPECT_EQ(Reloaded().ShopCustomizeSettings.GetSetting(Category::Category2), 9);
    // The customise screen is gone by now, so this looks at the market's own stall and not at the
    // preview.
    EXPECT_EQ(Standing(Category::Category2), "Decoration1_balloon(Clone)");
}

TEST_F(CustomizeScene, ANewCustomiseLevelBringsItsBonusesToTheShopFloorAndTheInformation) {
    Open(GameScenes::Customize);
    EXPECT_EQ(Market::Instance().SalesBonus(), 0);
    // The two purchases cross two levels in turn and use up the 45 coins, 30 and then 15.
    Buy(Entry(Category::Category1, 2));  // neon, 30 coins, 80 points: level 2
    Buy(Entry(Category::Category2, 1));  // balloons, 15 coins, 40 points: 120, level 3
    EXPECT_EQ(Data().ShopCustomizeLevel, 3);
    EXPECT_EQ(Data().ShopCustomizeCoin, 0);
    // The bonus is already at the market while the customise screen is still open.
    EXPECT_EQ(Market::Instance().SalesBonus(), 1);
    Screen().customizeView.get()->infoButton.get()->Press();
    rt.StepFrames(3);
    auto* info = engine::Object::FindObjectOfType<ShopCustomizeInfoDialog>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->levelText.get()->text(), "Lv.3");
    // Points held against the points of the next level: 80 + 40 = 120 out of 220.
    EXPECT_EQ(info->pointText.get()->text(), "120/220");
    EXPECT_EQ(info->salesBonusText.get()->text(), "+1");
    EXPECT_EQ(info->customerBonusText.get()->text(), "Lv.1");
}

TEST_F(CustomizeScene, TheInformationAtTheTopCustomiseLevelShowsNoPointsToGo) {
    const auto levels = SpreadsheetDataManager::Instance().GetBaseDataList<ShopCustomizeLevelData>(Const::ShopCustomizeLevelDataSheet);
    ASSERT_FALSE(levels.empty());
    // Taken from the last row, so the test follows the sheet when levels are added. It relies on
    // the rows being sorted with the top level last.
    Data().ShopCustomizeLevel = levels.back()->level;
    Data().ShopCustomizePoint = levels.back()->point;
    Open(GameScenes::Customize);
    Screen().customizeView.get()->infoButton.get()->Press();
    rt.StepFrames(3);
    auto* info = engine::Object::FindObjectOfType<ShopCustomizeInfoDialog>();
    ASSERT_NE(info, nullptr);
    // No row follows the top level, so there is no target to show. The bonuses still come from the
    // level's own row and must not turn into dashes.
    EXPECT_EQ(info->pointText.get()->text(), "--");
    EXPECT_NE(info->salesBonusText.get()->text(), "--");
}

TEST_F(CustomizeScene, TabsSwitchOnceIn0_2Seconds) {
    Open(GameScenes::Customize);
    ShopCustomizeSelector& selector = *Screen().customizeSelector.get();
    selector.cartButton.get()->button.get()->Press();
    rt.StepFrames(1);
    // Pressed one frame after the first tab, while the switch of 0.2 s is still running. The press
    // is dropped, not kept for later, so the cart's Category3 stays selected.
    selector.stockButton.get()->button.get()->Press();
    rt.StepFrames(1);
    EXPECT_EQ(selector.SelecedCategory().Value(), Category::Category3);
    EXPECT_TRUE(selector.cartButton.get()->onObject.get()->activeSelf());
    // Checked in the hierarchy because a whole list is hidden through its parent, while the
    // entry's own flag may still be on.
    EXPECT_FALSE(Entry(Category::Category1, 0).gameObject().activeInHierarchy());
    EXPECT_TRUE(Entry(Category::Category3, 0).gameObject().activeInHierarchy());
    // Just past the 0.2 s, after which the same button works and leads to Category4.
    rt.StepSeconds(0.25f);
    selector.stockButton.get()->button.get()->Press();
    rt.StepFrames(1);
    EXPECT_EQ(selector.SelecedCategory().Value(), Category::Category4);
}

}  // namespace
}  // namespace popshop
