// The upgrade list over the field and its confirmation: what each entry offers and at which
// price, the disabled looks when the wallet falls short, the maximum looks, a purchase that
// closes both dialogs and rebuilds the field once, the list's own close, and a purchase whose
// save writes nothing costing nothing.
#include <gtest/gtest.h>

#include <cerrno>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "field/CornField.h"
#include "field/CornFieldReinforcement.h"
#include "shop/CoinManager.h"
#include "tests/game/field/FieldTestSupport.h"

namespace popshop {
namespace {

// Opens the upgrade list over the field with a chosen wallet, presses its buttons as a player
// would, and checks the texts, the visible windows, the save data and the wallet afterwards.
// OpenList must run before Entry is used, because it fills the list pointer that Entry searches.
// The rebuilds counter stands in for the field's own callback, so the tests can tell a purchase
// from a plain close. One test goes through the field's upgrade button instead, to check the real
// rebuild. Frames and seconds are stepped by hand, so scenes load and close only where a test
// steps the runtime.
class ReinforcementTest : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The flag is ORed in, so any flags the base fixture has set are kept.
        Data().FinishedFlags = Data().FinishedFlags | TutorialFlag::CornField;
    }
    // The field, then the list over it with a rebuild callback that counts.
    void OpenList(int coins) {
        // The coins go into the save data before the scene opens, so field and list both start
        // from this amount.
        Data().coin = coins;
        Open(GameScenes::CornField);
        CornFieldReinforcement::ShowDialog([this] { ++rebuilds; });
        rt.StepFrames(3);
        list = engine::Object::FindObjectOfType<CornFieldReinforcement>();
        ASSERT_NE(list, nullptr);
    }
    // Finds an entry by its line type, so the tests do not depend on the order of the views. A
    // missing entry throws, which gtest reports as a failure of the running test.
    CornFieldReinforcementView& Entry(PlantLineType type) {
        for (auto& view : list->reinforcementViews)
            if (view.get()->LineType() == type) return *view.get();
        throw std::logic_error("no entry");
    }
    // Uses activeInHierarchy, so a window under a hidden parent does not count as shown.
    static bool Shown(const engine::Handle<engine::GameObject>& object) { return object.get()->activeInHierarchy(); }
    static std::string Text(const engine::Handle<engine::ui::Text>& text) { return text.get()->text(); }
    // Returns void because gtest's ASSERT macros need a void function. A button that is missing or
    // hidden fails here instead of being pressed, and the three frames after the press give the
    // dialog it opens time to load.
    void Tap(engine::ui::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject().activeInHierarchy());
        button->Press();
        rt.StepFrames(3);
    }

    CornFieldReinforcement* list = nullptr;
    int rebuilds = 0;
};

TEST_F(ReinforcementTest, AfterTheFirstOpeningTheSideLinesUnlockTheCentreRanksUpAndTheMachineOffersLevelTwo) {
    OpenList(100000);
    auto& top = Entry(PlantLineType::Top);
    EXPECT_TRUE(Shown(top.releaseWindow));
    EXPECT_FALSE(Shown(top.reinforcementWindow));
    EXPECT_EQ(Text(top.releasePriceText), "500");
    EXPECT_EQ(Text(Entry(PlantLineType::Bottom).releasePriceText), "1000");
    auto& centre = Entry(PlantLineType::Center);
    EXPECT_TRUE(Shown(centre.reinforcementWindow));
    EXPECT_EQ(Text(centre.reinforcePriceText), "1000");
    EXPECT_EQ(Text(centre.currentSignBoard), "x1");
    EXPECT_EQ(Text(centre.nextSignBoard), "x2");
    auto& machine = *list->machineUpgradeView.get();
    EXPECT_FALSE(Shown(machine.maxWindow));
    EXPECT_EQ(Text(machine.priceText), "200");
    EXPECT_EQ(machine.currentMachineImage.get()->childCount(), 1);
}

TEST_F(ReinforcementTest, A1000CoinStepShowsItsDisabledLooksAt999AndItsButtonsAt1000) {
    // 999 is one coin short of the centre's price of 1000, and 1000 is exactly enough, so the two
    // passes sit on either side of the limit.
    for (int coins : {999, 1000}) {
        OpenList(coins);
        auto& centre = Entry(PlantLineType::Center);
        // activeSelf reads each object's own switch. The button and its disabled look must be
        // opposites: off and on at 999, on and off at 1000.
        EXPECT_EQ(centre.dialogButton2.get()->gameObject().activeSelf(), coins >= 1000) << coins;
        EXPECT_EQ(centre.disableButton2.get()->activeSelf(), coins < 1000) << coins;
        // The list is unloaded before the next pass, so that FindObjectOfType cannot return this
        // pass's list.
        TransitionManager::Instance().UnloadScene(GameScenes::Reinforcement);
        rt.StepFrames(3);
    }
}

TEST_F(ReinforcementTest, ALineAtRankThreeAndTheTopMachineShowOnlyTheirMaximumLooks) {
    // The row for level 5 carries the 40 and the machine_05 that are expected below, for both
    // saved levels.
    UseFieldRows({{4, 1, 0, 20, "machine_01"}, {4, 2, 100, 25, "machine_02"}, {4, 3, 200, 30, "machine_03"},
                  {4, 4, 300, 35, "machine_04"}, {4, 5, 400, 40, "machine_05"}, {2, 2, 0, 3, ""}});
    Data().PlantLineDataList = {{PlantLineType::Center, CornFieldRank::Rank3}};
    for (int level : {5, 7}) {  // a saved level past the worksheet's top shows the top too
        Data().MachineLevel = level;
        // The capture starts before OpenList because the message is logged while the field opens.
        // It lives for one pass, so level 5 is judged on its own log alone.
        engine::LogCapture log;  // level 7 has no model: the field says so and keeps its look
        OpenList(100000);
        auto& centre = Entry(PlantLineType::Center);
        EXPECT_TRUE(Shown(centre.maxWindow)) << level;
        EXPECT_FALSE(Shown(centre.reinforcementWindow)) << level;
        EXPECT_FALSE(Shown(centre.releaseWindow)) << level;
        auto& machine = *list->machineUpgradeView.get();
        EXPECT_TRUE(Shown(machine.maxWindow)) << level;
        EXPECT_EQ(Text(machine.maxHarvestedText), "40") << level;
        ASSERT_EQ(machine.maxMachineImage.get()->childCount(), 1) << level;
        EXPECT_EQ(machine.maxMachineImage.get()->GetChild(0).gameObject().name(), "machine_05(Clone)") << level;
        EXPECT_FALSE(machine.dialogButton.get()->gameObject().activeSelf()) << level;
        // Compares two booleans, so level 5 must log no such error just as level 7 must log one.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "no machine model"), level == 7) << level;
        TransitionManager::Instance().UnloadScene(GameScenes::Reinforcement);
        rt.StepFrames(3);
    }
}

// Buys twice from one wallet: 5000 less 1000 for the bottom line leaves 4000, and 1000 more for
// the centre's second rank leaves 3000.
TEST_F(ReinforcementTest, UnlockingAppendsTheLineAndRankingUpChangesItInPlaceEachClosingBothDialogsAndRebuildingOnce) {
    OpenList(5000);
    Tap(Entry(PlantLineType::Bottom).dialogButton.get());
    ASSERT_TRUE(Loaded(GameScenes::ReinforcementDetail));
    Press("ReleaseButton");
    // The callback has already run at the press, before the dialogs have had time to close. The
    // count is checked again after closing, to show that closing adds no second rebuild.
    EXPECT_EQ(rebuilds, 1);
    rt.StepSeconds(0.3f);
    rt.StepFrames(3);
    EXPECT_FALSE(Loaded(GameScenes::ReinforcementDetail));
    EXPECT_FALSE(Loaded(GameScenes::Reinforcement));
    GameData saved = Reloaded();
    // The vector comparison depends on order, so the new line must come after the centre line.
    EXPECT_EQ(saved.PlantLineDataList, (std::vector<PlantLineData>{{PlantLineType::Center, CornFieldRank::Rank1},
                                                                    {PlantLineType::Bottom, CornFieldRank::Rank1}}));
    EXPECT_EQ(saved.coin, 4000);
    EXPECT_EQ(CoinManager::Instance().OwnCoin(), 4000);
    EXPECT_EQ(rebuilds, 1);

    CornFieldReinforcement::ShowDialog([this] { ++rebuilds; });
    rt.StepFrames(3);
    // The first list went away with its scene, so the pointer has to be fetched again before Entry
    // uses it.
    list = engine::Object::FindObjectOfType<CornFieldReinforcement>();
    Tap(Entry(PlantLineType::Center).dialogButton2.get());
    Press("PurchaseButton");
    rt.StepSeconds(0.3f);
    saved = Reloaded();
    EXPECT_EQ(saved.PlantLineDataList, (std::vector<PlantLineData>{{PlantLineType::Center, CornFieldRank::Rank2},
                                                                    {PlantLineType::Bottom, CornFieldRank::Rank1}}));
    EXPECT_EQ(saved.coin, 3000);
    // The counter runs on from the first purchase, so 2 means one more rebuild.
    EXPECT_EQ(rebuilds, 2);
}

TEST_F(ReinforcementTest, TheFieldRebuildsWithTheBoughtLine) {
    Data().coin = 600;
    Open(GameScenes::CornField);
    // Opens the list through the field's button, so the callback is the field's own and not the
    // counter.
    Press("UpgradeButton");
    rt.StepFrames(3);
    list = engine::Object::FindObjectOfType<CornFieldReinforcement>();
    Tap(Entry(PlantLineType::Top).dialogButton.get());
    Press("ReleaseButton");
    rt.StepSeconds(0.3f);
    auto* field = engine::Object::FindObjectOfType<CornField>();
    EXPECT_TRUE(field->plantLines[0].get()->gameObject().activeSelf());  // the top line grows now
    // The centre line and the bought top line make two entries.
    EXPECT_EQ(Reloaded().SeedlingDataList.size(), 2u);
}

TEST_F(ReinforcementTest, TheListsCloseRemovesItsTagsAtOnceWithoutARebuild) {
    OpenList(5000);
    Tap(Entry(PlantLineType::Top).dialogButton.get());
    TransitionManager::Instance().UnloadScene(GameScenes::ReinforcementDetail);
    rt.StepFrames(3);
    // Shows that the tag is still there after the detail dialog has gone, so its absence below is
    // the work of the list's close button.
    EXPECT_TRUE(LocalCacheManager::Exists(CornFieldReinforcement::CornFieldReinforcementDataTag));
    list->closeButton.get()->Press();
    rt.StepFrames(2);
    EXPECT_FALSE(Loaded(GameScenes::Reinforcement));
    for (const auto* tag : {&CornFieldReinforcement::CornFieldReinforcementDataTypeTag,
                            &CornFieldReinforcement::CornFieldReinforcementDataTag,
                            &CornFieldReinforcement::CornFieldResetCallbackTag})
        EXPECT_FALSE(LocalCacheManager::Exists(*tag)) << *tag;
    EXPECT_EQ(rebuilds, 0);
}

TEST_F(ReinforcementTest, APurchaseWhoseSaveWritesNothingIsUndoneAndCostsNothing) {
    OpenList(5000);
    Tap(list->machineUpgradeView.get()->dialogButton.get());
    // The fault is set once the dialog is open, so it meets the purchase's save, which fails with
    // a full disk when it opens its temporary file.
    engine::SetFileFaultForTesting(engine::FileFault{engine::FileStep::OpenTemp, ENOSPC});
    engine::LogCapture log;
    Press("PurchaseButton");
    // Cleared straight after the press, so later file access works normally again.
    engine::SetFileFaultForTesting(std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "undone"));
    EXPECT_EQ(Data().MachineLevel, 1);
    // The machine's step costs 200, so a purchase that was not undone would leave 4800 here.
    EXPECT_EQ(Data().coin, 5000);
    EXPECT_EQ(Data().TotalSubCoin, 0);
    EXPECT_EQ(CoinManager::Instance().OwnCoin(), 5000);
    EXPECT_EQ(rebuilds, 0);
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(Loaded(GameScenes::Reinforcement));  // closed, unbought
    EXPECT_EQ(Reloaded().MachineLevel, 1);
}

}  // namespace
}  // namespace popshop
