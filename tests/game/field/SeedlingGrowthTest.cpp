// A seedling's stage by the local clock: the share of its period that has passed, a period of 0
// or less counting as ripe; a seedling ripe from the start needs no check, a clock set back
// lowers a growing seedling, and only a ripe seedling's hit area is live.
#include <gtest/gtest.h>

#include "engine/base/TimeSpan.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "engine/physics/Colliders2D.h"
#include "field/CornSeedling.h"
#include "field/SeedlingGrowth.h"
#include "tests/game/TestZone.h"

namespace popshop {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// Checks how a seedling's stage follows from its planting time, its period and the clock, first as
// a plain calculation and then on a live component. The first test hands times straight to
// SeedlingGrowth and needs no runtime. The fixture tests plant a CornSeedling and move a simulated
// clock, and they watch the stage, the completed state and the collider together. A growing
// seedling is measured again as time passes, while a ripe one keeps its stage whatever the clock
// does.
TEST(SeedlingGrowth, TheStageFollowsTheShareOfThePeriod) {
    const DateTime planted(2027, 1, 5, 12, 0, 0);
    struct Case {
        int period;
        double seconds;
        SeedlingStage want;
    };
    // Each quarter of the period is one stage: 15 of 60 s gives Stage1, while 14.999 s is still
    // Stage0. Times before planting stay at Stage0 and times past the end stay at Stage4. Only the
    // first element names Case, which is enough for the list's type to be deduced.
    for (auto [period, seconds, want] :
         {Case{60, 14, SeedlingStage::Stage0}, {60, 14.999, SeedlingStage::Stage0}, {60, 15, SeedlingStage::Stage1},
          {60, 30, SeedlingStage::Stage2}, {60, 45, SeedlingStage::Stage3}, {60, 59.9, SeedlingStage::Stage3},
          {60, 60, SeedlingStage::Stage4}, {60, 3600, SeedlingStage::Stage4}, {60, -20, SeedlingStage::Stage0},
          {0, 0, SeedlingStage::Stage4}, {0, -30, SeedlingStage::Stage4}, {-5, 0, SeedlingStage::Stage4}})
        EXPECT_EQ(SeedlingGrowth::StageAt(planted, period, planted + TimeSpan::FromSeconds(seconds)), want)
            << "period " << period << ", " << seconds << " s";
    EXPECT_TRUE(SeedlingGrowth::IsRipe(SeedlingData(DateTime::MinValue(), 60, CornFieldRank::Rank1), planted));
}

class Seedling : public ::testing::Test {
protected:
    void SetUp() override {
        auto& object = engine::GameObject::Create("Seedling");
        hitArea = &object.AddComponent<engine::BoxCollider2D>();
        seedling = &object.AddComponent<CornSeedling>();
    }
    // Reads the runtime's simulated clock, not the system's, and converts it to local time, the
    // form in which planting times are given.
    DateTime Now() { return DateTime(rt.clock().UtcNowTicks(), engine::DateTimeKind::Utc).ToLocalTime(); }

    // Declared before the runtime, so the zone is set before the runtime is built and restored
    // only after it is destroyed.
    testing::ScopedTimeZone zone{"UTC"};
    engine::TestRuntime rt;
    engine::BoxCollider2D* hitArea = nullptr;
    CornSeedling* seedling = nullptr;
};

// No frame is stepped here, so stage, completion and collider must all be right as soon as
// SetSeedlingGene returns.
TEST_F(Seedling, PlantedAtTheSmallestDateItIsRipeAtOnceWithoutACheck) {
    seedling->SetSeedlingGene(DateTime::MinValue(), 60, CornFieldRank::Rank1);
    EXPECT_EQ(seedling->Stage(), SeedlingStage::Stage4);
    EXPECT_TRUE(seedling->Completed());
    EXPECT_TRUE(hitArea->enabled());
}

TEST_F(Seedling, GrowsByTheClockChecksOnceASecondAndStaysRipe) {
    seedling->SetSeedlingGene(Now(), 60, CornFieldRank::Rank1);
    EXPECT_EQ(seedling->Stage(), SeedlingStage::Stage0);
    EXPECT_FALSE(hitArea->enabled());
    // 46 of 60 s is one second past the Stage3 limit at 45 s, which leaves room for a check that
    // comes only once a second.
    rt.StepSeconds(46.f, 0.25f);
    EXPECT_EQ(seedling->Stage(), SeedlingStage::Stage3);
    EXPECT_FALSE(hitArea->enabled());

    rt.clock().SetUtcNow(rt.clock().UtcNowTicks() - 40 * engine::kTicksPerSecond);  // the clock goes back
    // About 6 s of growth remain after the clock goes back. Stepping 1.1 s lets one check pass,
    // and about 7 of 60 s is Stage0.
    rt.StepSeconds(1.1f, 0.25f);
    EXPECT_EQ(seedling->Stage(), SeedlingStage::Stage0);

    // Brings the growth to about 62 s, just past the period.
    rt.StepSeconds(55.f, 0.25f);
    EXPECT_EQ(seedling->Stage(), SeedlingStage::Stage4);
    EXPECT_TRUE(seedling->Completed());
    EXPECT_TRUE(hitArea->enabled());
    rt.clock().SetUtcNow(rt.clock().UtcNowTicks() - 600 * engine::kTicksPerSecond);
    // Three seconds cover several check intervals. Measured afresh, the seedling would now lie
    // before its planting time and fall to Stage0.
    rt.StepSeconds(3.f, 0.25f);
    EXPECT_EQ(seedling->Stage(), SeedlingStage::Stage4);  // once ripe it waits for the harvest
}

TEST_F(Seedling, AZeroOrNegativePeriodIsRipeWithoutADivision) {
    for (int period : {0, -5}) {
        seedling->SetSeedlingGene(Now(), period, CornFieldRank::Rank2);
        EXPECT_EQ(seedling->GetCurrentStage(), SeedlingStage::Stage4) << period;
        EXPECT_TRUE(seedling->Completed()) << period;
    }
}

TEST_F(Seedling, PromoteGrowthMovesAGrowingSeedlingAndLeavesARipeOne) {
    const DateTime planted = Now();
    seedling->SetSeedlingGene(planted, 60, CornFieldRank::Rank1);
    // The argument is the new planting time. 50 of 60 s have then passed, which is Stage3, and the
    // stage changes without a frame being stepped.
    seedling->PromoteGrowth(planted - TimeSpan::FromSeconds(50));
    EXPECT_EQ(seedling->Stage(), SeedlingStage::Stage3);
    seedling->PromoteGrowth(planted - TimeSpan::FromSeconds(60));
    rt.StepSeconds(1.1f, 0.25f);
    EXPECT_TRUE(seedling->Completed());
    // Would make the seedling young again, but it is ripe, so the earlier begin time must stay.
    seedling->PromoteGrowth(planted);
    EXPECT_EQ(seedling->BeginTime(), planted - TimeSpan::FromSeconds(60));
    EXPECT_EQ(seedling->Stage(), SeedlingStage::Stage4);
}

}  // namespace
}  // namespace popshop
