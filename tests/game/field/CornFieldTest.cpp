// The corn field as the game opens it: the saved field it makes of a fresh or a short record,
// the upgrade badge, the field tutorial, and the level-up offer around the fertiliser fever.
#include <gtest/gtest.h>

#include <climits>

#include "engine/base/TimeSpan.h"
#include "field/CornField.h"
#include "field/SeedlingGrowth.h"
#include "shell/TutorialObjectMask.h"
#include "shop/CoinManager.h"
#include "shop/HeartMeter.h"
#include "tests/game/field/FieldTestSupport.h"

namespace popshop {
namespace {

using engine::DateTime;

// The helpers look up the field and its lines on each call, so a test that opens the screen
// several times reaches the current objects and not those of an earlier scene.
class CornFieldTest : public testing::GameFixture {
protected:
    CornField& Field() {
        auto* field = engine::Object::FindObjectOfType<CornField>();
        EXPECT_NE(field, nullptr);
        return *field;
    }
    // Finds the line by its type, not by its place in plantLines, and throws when none matches,
    // which ends the test instead of returning an unusable reference.
    PlantLine& Line(PlantLineType type) {
        for (auto& line : Field().plantLines)
            if (line.get()->LineName() == type) return *line.get();
        throw std::logic_error("no such line");
    }
    CornSeedling& Seedling(PlantLineType type, int index) { return *Line(type).Seedlings()[index].get(); }
    // A game past the field tutorial.
    void SkipTutorial() { Data().FinishedFlags = Data().FinishedFlags | TutorialFlag::CornField; }
};

TEST_F(CornFieldTest, AFreshRecordGetsTheCentreLineAndASeedlingPerSceneSeedling) {
    SkipTutorial();
    // Read before the screen opens, because the planting times are stamped during opening. The
    // tolerance of 0.1 s below covers the frames that Open steps.
    const DateTime opened = UtcNow();
    Open(GameScenes::CornField);
    // Reading the store file back shows that the field saved the new record and did not just fill
    // it in memory.
    const GameData saved = Reloaded();
    // A mismatch stops the test here, as the checks below index into the saved lists.
    ASSERT_EQ(saved.PlantLineDataList, (std::vector<PlantLineData>{{PlantLineType::Center, CornFieldRank::Rank1}}));
    EXPECT_EQ(saved.MachineLevel, 1);
    ASSERT_EQ(saved.SeedlingDataList.size(), 1u);
    EXPECT_EQ(saved.SeedlingDataList[0].type, PlantLineType::Center);
    ASSERT_EQ(saved.SeedlingDataList[0].Seedlings.size(), Line(PlantLineType::Center).Seedlings().size());
    for (const auto& seedling : saved.SeedlingDataList[0].Seedlings) {
        EXPECT_GE(seedling.Period, CornField::minPeriod);
        EXPECT_LE(seedling.Period, CornField::maxPeriod);
        EXPECT_NEAR((seedling.FirstTime - opened).TotalSeconds(), 0.0, 0.1);  // planted as the field opened
        EXPECT_EQ(seedling.Level, CornFieldRank::Rank1);
    }
    EXPECT_TRUE(Line(PlantLineType::Center).gameObject().activeSelf());
    EXPECT_FALSE(Line(PlantLineType::Top).gameObject().activeSelf());
    EXPECT_FALSE(Line(PlantLineType::Bottom).gameObject().activeSelf());
    EXPECT_EQ(Line(PlantLineType::Center).board.get()->text, "x1");
}

TEST_F(CornFieldTest, AShortSavedLineIsFilledUpAndALongerOneKeptWhole) {
    SkipTutorial();
    const DateTime old(2019, 12, 31, 23, 0, 0);
    // The centre is saved at Rank2 while its two seedlings are Rank1, so a seedling's rank tells
    // whether it was kept or added on opening. The top line holds nine, to show that surplus
    // entries are not cut.
    Data().PlantLineDataList = {{PlantLineType::Center, CornFieldRank::Rank2}, {PlantLineType::Top, CornFieldRank::Rank1}};
    Data().SeedlingDataList = {{{SeedlingData(old, 50, CornFieldRank::Rank1), SeedlingData(old, 51, CornFieldRank::Rank1)},
                                PlantLineType::Center},
                               {std::vector<SeedlingData>(9, SeedlingData(old, 47, CornFieldRank::Rank1)), PlantLineType::Top}};
    Open(GameScenes::CornField);
    const GameData saved = Reloaded();
    const auto& centre = saved.SeedlingDataList[0].Seedlings;
    // Two saved seedlings plus five added ones. Index 1 is the last saved one and index 2 the
    // first added.
    ASSERT_EQ(centre.size(), 7u);
    EXPECT_EQ(centre[1], SeedlingData(old, 51, CornFieldRank::Rank1));  // the saved ones are kept
    EXPECT_EQ(centre[2].Level, CornFieldRank::Rank2);                     // new ones take the line's rank
    EXPECT_EQ(saved.SeedlingDataList[1].Seedlings.size(), 9u);
    // Planted at the old date with a period of 50, this seedling is ripe as soon as the field
    // opens.
    EXPECT_EQ(Seedling(PlantLineType::Center, 0).Stage(), SeedlingStage::Stage4);
}

TEST_F(CornFieldTest, TheBadgeShowsWhenTheCheapestNextStepIsAffordable) {
    SkipTutorial();
    // Prices of the test's own, cached before the screen opens. With the centre at Rank3 and the
    // machine at level 1, the cheapest step still open costs 500.
    UseFieldRows({{4, 1, 0, 20, "machine_01"}, {4, 2, 800, 30, "machine_02"}, {1, 0, 500, 1, ""}, {3, 0, 1000, 1, ""},
                  {2, 2, 3000, 3, ""}});
    Data().PlantLineDataList = {{PlantLineType::Center, CornFieldRank::Rank3}};
    Data().MachineLevel = 1;
    // Having exactly the price is enough: 500 coins show the badge and 499 do not. The screen is
    // opened anew for each amount, after the coins are set.
    for (int coins : {500, 499}) {
        Data().coin = coins;
        Open(GameScenes::CornField);
        EXPECT_EQ(Field().upgradeButtonBadge.get()->activeSelf(), coins >= 500) << coins;
    }
    // Now all three lines are at Rank3 and the machine is at level 2, so these rows offer no
    // further step.
    Data().PlantLineDataList = {{PlantLineType::Center, CornFieldRank::Rank3}, {PlantLineType::Top, CornFieldRank::Rank3},
                                {PlantLineType::Bottom, CornFieldRank::Rank3}};
    Data().MachineLevel = 2;
    Data().coin = 1'000'000;
    Open(GameScenes::CornField);
    // INT_MAX stands for "no step left", a price that a million coins do not reach, so the badge
    // stays hidden.
    EXPECT_EQ(CornField::CheapestUpgrade(SpreadsheetDataManager::Instance().GetBaseDataList<FieldUpgradeData>(
                                             Const::FieldUpgradeDataSheet),
                                         {PlantLineType::Top, PlantLineType::Center, PlantLineType::Bottom}),
              INT_MAX);
    EXPECT_FALSE(Field().upgradeButtonBadge.get()->activeSelf());
}

// SkipTutorial is not called here, so the tutorial flag is unset and opening the field starts the
// tutorial.
TEST_F(CornFieldTest, TheTutorialRipensTheCentreAndEndsFourSecondsAfterTheThirdHarvest) {
    Open(GameScenes::CornField);
    EXPECT_TRUE(Loaded(GameScenes::Conversation));  // conversation 5
    EXPECT_FALSE(Field().promoteGrowthButton.get()->gameObject().activeSelf());
    const GameData started = Reloaded();
    ASSERT_EQ(started.SeedlingDataList.size(), 1u);
    // With the earliest possible planting time any period has long passed, so the whole centre
    // line is ripe and the player can harvest without waiting.
    for (const auto& seedling : started.SeedlingDataList[0].Seedlings) EXPECT_EQ(seedling.FirstTime, DateTime::MinValue());
    FinishConversation();
    auto* mask = Field().cornFieldMask.get();
    ASSERT_TRUE(mask->gameObject().activeSelf());

    engine::PointerEventData finger;
    // The handler is called directly, as if a finger slid over three different ripe seedlings.
    for (int i = 0; i < 3; ++i) Seedling(PlantLineType::Center, i).OnPointerEnter(finger);
    // The third harvest makes the mask's background transparent at once, but the mask object stays
    // active until the delay has run out.
    EXPECT_FLOAT_EQ(mask->backgroundImage.get()->color.a, 0.f);
    // 3.9 s and then 0.2 s more bracket the four-second delay: nothing has changed before it, and
    // both the mask and the conversation have switched after it.
    rt.StepSeconds(3.9f);
    EXPECT_TRUE(mask->gameObject().activeSelf());
    EXPECT_FALSE(Loaded(GameScenes::Conversation));
    rt.StepSeconds(0.2f);
    EXPECT_FALSE(mask->gameObject().activeSelf());
    EXPECT_TRUE(Loaded(GameScenes::Conversation));  // conversation 6
    EXPECT_FALSE(HasFlag(Reloaded().FinishedFlags, TutorialFlag::CornField));  // leaving now repeats it
    // The end of conversation 6, not its opening, saves the flag and brings back the
    // promote-growth button.
    FinishConversation();
    EXPECT_TRUE(HasFlag(Reloaded().FinishedFlags, TutorialFlag::CornField));
    EXPECT_TRUE(Field().promoteGrowthButton.get()->gameObject().activeSelf());
}

// The gauge full: the offer waits out the fever and its closing second, and opens once.
TEST_F(CornFieldTest, AFullGaugeDuringAFeverIsOfferedAfterItsClosingSecondOnly) {
    SkipTutorial();
    // The viewed level is one behind what the hearts cover, so a level-up is already due when the
    // field opens.
    Data().ViewedShopLevel = 1;
    Data().Heart = 10;  // level 2's hearts
    Data().fertilizerTime = UtcNow().ToBinary();
    Open(GameScenes::CornField);
    // Starts the fever directly, without the video, before the due level-up has had time to open
    // its dialog.
    Field().StartFertilizer();
    rt.StepSeconds(1.f);
    EXPECT_FALSE(Loaded(GameScenes::StoreLevel));
    // About 16.5 s have now passed: the countdown is over, but the closing second still holds the
    // offer back. One more second takes the fever past its end near 17 s.
    rt.StepSeconds(15.5f);  // the countdown ends at 16 s
    EXPECT_TRUE(Field().IsFertilizing());
    EXPECT_FALSE(Loaded(GameScenes::StoreLevel));
    rt.StepSeconds(1.f);
    rt.StepFrames(2);
    EXPECT_FALSE(Field().IsFertilizing());
    EXPECT_TRUE(Loaded(GameScenes::StoreLevel));
}

TEST_F(CornFieldTest, AFeverAfterAGrantedLevelOpensNothingAndASecondFullGaugeIsOffered) {
    SkipTutorial();
    Data().ViewedShopLevel = 1;
    // Levels are offered one at a time: the first dialog takes the viewed level to 2 although the
    // hearts already cover 3, and the second follows only after the first one's conversation.
    Data().Heart = 30;  // enough for levels 2 and 3
    Data().fertilizerTime = UtcNow().ToBinary();
    Open(GameScenes::CornField);
    rt.StepSeconds(0.7f);
    ASSERT_TRUE(Loaded(GameScenes::StoreLevel));
    // The new level is saved while the dialog is still open, before the player closes it.
    EXPECT_EQ(Reloaded().ViewedShopLevel, 2);
    Press("CloseButton");
    rt.StepSeconds(0.4f);
    FinishConversation();  // the brothers on level 2
    rt.StepSeconds(0.6f);
    rt.StepFrames(3);
    ASSERT_TRUE(Loaded(GameScenes::StoreLevel));  // the hearts cover level 3 too
    Press("CloseButton");
    rt.StepSeconds(0.4f);
    FinishConversation();
    // Longer than the wait that brought up the second dialog, so a third one would have appeared
    // by now.
    rt.StepSeconds(1.f);
    EXPECT_EQ(Reloaded().ViewedShopLevel, 3);
    EXPECT_FALSE(Loaded(GameScenes::StoreLevel));

    Field().StartFertilizer();
    // Outlasts the 16 s countdown and the closing second, so an offer held back by the fever would
    // be open by the check below.
    rt.StepSeconds(18.f);
    EXPECT_FALSE(Field().IsFertilizing());
    EXPECT_FALSE(Loaded(GameScenes::StoreLevel));  // nothing was left to offer
    EXPECT_EQ(Reloaded().ViewedShopLevel, 3);
}

}  // namespace
}  // namespace popshop
