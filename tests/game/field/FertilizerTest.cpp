// The fertiliser: the offer through a watched video, the fever's start, countdown and end, the
// rest timer (on the screen, after a return from the background, after leaving the screen), the
// fever's short replanting, the offer's failure notice, and the promote-growth tap.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "engine/base/TimeSpan.h"
#include "field/CornField.h"
#include "shell/SoundManager.h"
#include "tests/game/field/FieldTestSupport.h"

namespace popshop {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// A player past the field tutorial, with a Rank1 centre line of seven seedlings and the fertiliser
// offer open. The record is filled in before any screen opens, so each test can still change it
// ahead of its own Open.
class FertilizerTest : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The clock must be set first, because the offer time and the planting times below are
        // taken from UtcNow.
        SetUtcNow(DateTime(2027, 1, 5, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        Data().FinishedFlags = Data().FinishedFlags | TutorialFlag::CornField;
        Data().fertilizerTime = UtcNow().ToBinary();  // the offer is open
        Data().ViewedShopLevel = 1;
        // Ten seconds into a period of 45 the seedlings are unripe, so finding them all ripe later
        // shows the fever's effect and not ordinary growth.
        Data().SeedlingDataList = {{std::vector<SeedlingData>(7, SeedlingData(UtcNow() - TimeSpan::FromSeconds(10), 45,
                                                                              CornFieldRank::Rank1)),
                                    PlantLineType::Center}};
        Data().PlantLineDataList = {{PlantLineType::Center, CornFieldRank::Rank1}};
        Data().MachineLevel = 1;
    }
    CornField& Field() { return *engine::Object::FindObjectOfType<CornField>(); }
    FertilizerButtonView& Button() { return *Field().fertilizerButtonView.get(); }
    bool OfferShown() { return Button().rewardButton.get()->gameObject().activeSelf(); }
    std::string RestText() { return Button().remainTimeText.get()->text(); }
    // Relies on the centre being the second entry of plantLines.
    CornSeedling& Centre(int i) { return *Field().plantLines[1].get()->Seedlings()[i].get(); }
    // Fertiliser button, the offer's OK, the video watched; the fever's start.
    DateTime StartFever() {
        Press("FertilizerButton");
        rt.StepFrames(3);
        EXPECT_TRUE(Loaded(GameScenes::WatchMovieCoin));
        Press("OkButton");
        EXPECT_TRUE(video.Playing());
        // Taken before Succeed, because the video's callback starts the fever. The two frames
        // stepped afterwards therefore count as part of the fever's time.
        const DateTime start = UtcNow();
        video.Succeed();
        rt.StepFrames(2);
        return start;
    }
    // Measures on the test clock, which moves as frames are stepped, so the loops below wait for
    // exact moments of game time and not real time.
    double Since(DateTime start) { return (UtcNow() - start).TotalSeconds(); }
};

TEST_F(FertilizerTest, AWatchedVideoStartsTheFeverWhichEndsSixteenSecondsLaterAndRestsTheOffer) {
    Open(GameScenes::CornField);
    EXPECT_TRUE(OfferShown());
    const DateTime start = StartFever();
    EXPECT_EQ(video.placements, (std::vector<std::string>{"Fertilizer"}));
    EXPECT_FALSE(Loaded(GameScenes::WatchMovieCoin));
    GameData saved = Reloaded();
    // The saved time is when the offer opens again, not when the fever began: 315 s from the
    // start, which covers the 16 s of fever and 299 s of rest.
    EXPECT_EQ(DateTime::FromBinary(saved.fertilizerTime), start + TimeSpan::FromSeconds(315));
    EXPECT_EQ(saved.TotalUseFertiliser, 1);
    EXPECT_EQ(Data().adCount, 1);
    EXPECT_TRUE(Field().IsFertilizing());
    EXPECT_EQ(SoundManager::Instance().BgmFilePath(), "bgm_fertilizer");
    EXPECT_FALSE(Field().sideButtons.get()->activeSelf());
    EXPECT_FALSE(Field().promoteGrowthButton.get()->gameObject().activeSelf());
    EXPECT_FALSE(Field().uiVisibleController.get()->headerObject.get()->activeSelf());
    EXPECT_TRUE(Field().fertilizerEffectView.get()->feverFrontLight.get()->activeSelf());
    EXPECT_EQ(Field().brotherFertilizerAnimation.get()->pinkBrotherAnimator.get()->transform().localScale().x, 1.f);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Centre(i).Stage(), SeedlingStage::Stage4) << i;  // all ripe at once

    // A harvest in the fever replants for 2 or 3 s.
    engine::PointerEventData finger;
    Centre(0).OnPointerEnter(finger);
    // Read from the saved record, so the check also shows that the harvest stored the replanted
    // seedling.
    const int period = Reloaded().SeedlingDataList[0].Seedlings[0].Period;
    EXPECT_GE(period, 2);
    EXPECT_LE(period, 3);
    // Just longer than the longest fever period of 3 s, so the seedling is ripe whichever period
    // was drawn.
    rt.StepSeconds(3.2f);
    EXPECT_EQ(Centre(0).Stage(), SeedlingStage::Stage4);

    while (Since(start) < 15.9) rt.StepFrame();
    // Checked just before and just after 16 s, to pin the moment when the music changes back and
    // the rest timer appears.
    EXPECT_EQ(SoundManager::Instance().BgmFilePath(), "bgm_fertilizer");
    while (Since(start) < 16.05) rt.StepFrame();
    EXPECT_EQ(SoundManager::Instance().BgmFilePath(), "bgm_Main");
    EXPECT_FALSE(OfferShown());
    // About 298.95 s of the 315 remain, and part of a second counts as a whole one: 299 s reads
    // 04:59.
    EXPECT_EQ(RestText(), "04:59");
    EXPECT_TRUE(Field().IsFertilizing());  // its closing second
    // The side buttons and the header stay hidden through the closing second and return only when
    // IsFertilizing turns false.
    EXPECT_FALSE(Field().sideButtons.get()->activeSelf());
    while (Since(start) < 17.1) rt.StepFrame();
    EXPECT_FALSE(Field().IsFertilizing());
    EXPECT_TRUE(Field().sideButtons.get()->activeSelf());
    EXPECT_TRUE(Field().uiVisibleController.get()->headerObject.get()->activeSelf());

    while (Since(start) < 314.5) rt.StepFrame(0.25f);
    // At most half a second is left, which still shows as 00:01, so the text does not reach zero
    // while the offer is closed.
    EXPECT_EQ(RestText(), "00:01");
    EXPECT_FALSE(OfferShown());
    while (Since(start) < 315.3) rt.StepFrame(0.25f);
    EXPECT_TRUE(OfferShown());
}

TEST_F(FertilizerTest, BackFromTheBackgroundTenMinutesAfterAFeverTheOfferIsOpenAtOnce) {
    Open(GameScenes::CornField);
    StartFever();
    rt.StepSeconds(18.f);
    EXPECT_FALSE(OfferShown());
    rt.NotifyPause(true);
    // The clock jumps between pause and resume without a frame being stepped, so the field has to
    // work out the remaining time afresh on return. About 618 s have passed since the start, well
    // over the 315.
    SetUtcNow(UtcNow() + TimeSpan::FromMinutes(10));
    rt.NotifyPause(false);
    rt.StepFrame();
    EXPECT_TRUE(OfferShown());
    EXPECT_EQ(RestText(), "00:00");
}

// Time 0 is the earliest date and stands for an offer never used. The other case lies 200 × 365
// days ahead, about 6.3 billion seconds, while a 32-bit int ends near 2.1 billion; a difference
// cut down to an int could change sign and swap open with resting.
TEST_F(FertilizerTest, ANeverUsedOfferOrOneFarAheadShowsAsOpenOrResting) {
    // Both lie further off than an int of seconds reaches.
    for (const auto& [time, open] : {std::pair{std::int64_t{0}, true},
                                     std::pair{(UtcNow() + TimeSpan::FromDays(365 * 200)).ToBinary(), false}}) {
        Data().fertilizerTime = time;
        Open(GameScenes::CornField);
        EXPECT_EQ(OfferShown(), open) << time;
        if (open) {
            EXPECT_EQ(RestText(), "00:00");
        }
    }
}

TEST_F(FertilizerTest, AFeverLeftFiveSecondsInIsNotResumedAndTheOfferRestsOnReturn) {
    Open(GameScenes::CornField);
    StartFever();
    rt.StepSeconds(5.f);
    // Going to another screen drops the running fever. The field opened next knows only the saved
    // record, which holds the time the offer reopens but no fever to continue.
    Open(GameScenes::ProductManagement);
    Open(GameScenes::CornField);
    EXPECT_FALSE(Field().IsFertilizing());
    EXPECT_TRUE(Field().sideButtons.get()->activeSelf());
    EXPECT_EQ(SoundManager::Instance().BgmFilePath(), "bgm_Main");
    EXPECT_FALSE(OfferShown());
    const std::string rest = RestText();
    // 315 s less the 5 s played leaves 310 s, or 05:10. The frames spent opening the two screens
    // can take it just under the next second, so 05:09 is accepted too.
    EXPECT_TRUE(rest == "05:10" || rest == "05:09") << rest;
}

TEST_F(FertilizerTest, AFailedVideoOpensTheFailureNoticeAndStartsNothing) {
    Open(GameScenes::CornField);
    Press("FertilizerButton");
    rt.StepFrames(3);
    Press("OkButton");
    // Ends the video through its failure callback: the notice takes the offer's place, and neither
    // the ad count nor the fertiliser count goes up.
    video.Fail();
    rt.StepFrames(3);
    EXPECT_TRUE(Loaded(GameScenes::WatchMovieFailure));
    EXPECT_FALSE(Loaded(GameScenes::WatchMovieCoin));
    EXPECT_FALSE(Field().IsFertilizing());
    EXPECT_EQ(Data().adCount, 0);
    EXPECT_EQ(Reloaded().TotalUseFertiliser, 0);
    Press("CloseButton");
    // Closing plays an animation first, so the scene is gone only after this wait and the frames
    // that follow.
    rt.StepSeconds(0.3f);
    rt.StepFrames(2);
    EXPECT_FALSE(Loaded(GameScenes::WatchMovieFailure));
}

TEST_F(FertilizerTest, ClosingTheOfferRunsNothingAfterItsCloseAnimation) {
    Open(GameScenes::CornField);
    Press("FertilizerButton");
    rt.StepFrames(3);
    Press("CloseButton");
    rt.StepFrames(3);
    EXPECT_TRUE(Loaded(GameScenes::WatchMovieCoin));  // still closing
    // Once the animation has finished, the offer must be gone without having started a video or a
    // fever: closing is not the same as accepting.
    rt.StepSeconds(0.3f);
    rt.StepFrames(2);
    EXPECT_FALSE(Loaded(GameScenes::WatchMovieCoin));
    EXPECT_FALSE(video.Playing());
    EXPECT_FALSE(Field().IsFertilizing());
}

TEST_F(FertilizerTest, APromoteGrowthTapMovesAboutHalfTheSeedlingsASecondAndSaves) {
    Data().PlantLineDataList = {{PlantLineType::Top, CornFieldRank::Rank1},
                                {PlantLineType::Center, CornFieldRank::Rank1},
                                {PlantLineType::Bottom, CornFieldRank::Rank1}};
    // Emptied so that opening the field plants fresh seedlings on all three lines, seven each,
    // which gives the 21 counted below.
    Data().SeedlingDataList.clear();
    Open(GameScenes::CornField);
    const GameData before = Reloaded();
    int moved = 0, total = 0;
    constexpr int kTaps = 10;
    // No frames are stepped between the taps, so the planting times move through the taps alone
    // and not through growth or replanting.
    for (int tap = 0; tap < kTaps; ++tap) Press("PromoteGrowthButton");
    const GameData after = Reloaded();
    for (std::size_t line = 0; line < after.SeedlingDataList.size(); ++line)
        for (std::size_t i = 0; i < after.SeedlingDataList[line].Seedlings.size(); ++i) {
            // A tap makes a seedling older by moving its planting time back, so before minus after
            // is positive: one second for each tap that picked it.
            const double back = (before.SeedlingDataList[line].Seedlings[i].FirstTime -
                                 after.SeedlingDataList[line].Seedlings[i].FirstTime)
                                    .TotalSeconds();
            moved += static_cast<int>(back);
            ++total;
        }
    EXPECT_EQ(total, 21);
    // If each seedling has an even chance per tap, ten taps make 210 draws, and the average strays
    // from 10.5 by about 0.7. The tolerance of 3 is some four times that, and the fixture's fixed
    // random seed keeps the result repeatable.
    EXPECT_NEAR(static_cast<double>(moved) / kTaps, 10.5, 3.0);  // about half of 21 per tap
}

}  // namespace
}  // namespace popshop
