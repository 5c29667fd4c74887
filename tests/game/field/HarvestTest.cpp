// The harvest as the field plays it: corn seed booked at once by the centre line's yield of the
// seedling's planted rank and the machine's corn per piece, pieces leaving the seedling three
// frames apart, the replanting, the machine's runs and their caps, and the collect step's
// flights and culls.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "field/CornField.h"
#include "field/templates/FieldTemplates.h"
#include "tests/game/field/FieldTestSupport.h"

namespace popshop {
namespace {

using engine::DateTime;

// The tests call OpenRipeField before anything else. It writes the save, opens the scene and sets
// field and harvester, which the other helpers dereference without a check.
class HarvestTest : public testing::GameFixture {
protected:
    // The field past its tutorial with the centre line ripe, on rows of the test's own.
    void OpenRipeField(std::vector<FieldUpgradeData> rows, CornFieldRank lineRank = CornFieldRank::Rank1,
                       CornFieldRank plantedRank = CornFieldRank::Rank1) {
        // Rows and save data are put in place before Open, because the scene reads them while it
        // starts; a missing machine row, for example, is already reported during opening.
        UseFieldRows(std::move(rows));
        Data().FinishedFlags = Data().FinishedFlags | TutorialFlag::CornField;
        Data().PlantLineDataList = {{PlantLineType::Center, lineRank}};
        Data().MachineLevel = 1;
        // Seven seedlings dated 2019 with a period of 50 are long past their growing time, so each
        // opens ripe. Their planted rank is given apart from the line's rank so that a test can
        // make the two differ.
        Data().SeedlingDataList = {{std::vector<SeedlingData>(7, SeedlingData(DateTime(2019, 1, 1), 50, plantedRank)),
                                    PlantLineType::Center}};
        Open(GameScenes::CornField);
        field = engine::Object::FindObjectOfType<CornField>();
        harvester = field->cornHarvester.get();
    }
    // Looks the line up by its type, so the order of plantLines does not matter. The index runs
    // from 0 to 6 and is not checked here.
    CornSeedling& Centre(int index) {
        for (auto& line : field->plantLines)
            if (line.get()->LineName() == PlantLineType::Center) return *line.get()->Seedlings()[index].get();
        throw std::logic_error("no centre line");
    }
    // A seedling is harvested by the finger entering it, as in a swipe, so no press or click is
    // sent.
    void Harvest(int index) {
        engine::PointerEventData finger;
        Centre(index).OnPointerEnter(finger);
    }
    engine::Transform& Flying() { return *field->harvestSpawnTarget.get(); }
    engine::Transform& Loose() { return *harvester->harvestedSpawnTransform.get(); }
    // Loose corn pieces for the collect step, each with its collider.
    CornField::Delivery LoosePieces(int count) {
        CornField::Delivery delivery;
        const auto* piece = engine::Resources::LoadTemplate(field::LooseCornPrefab);
        for (int i = 0; i < count; ++i) {
            auto& object = engine::Object::Instantiate(*piece, &Loose());
            // The delivery holds handles to the colliders rather than to the objects; Alive and
            // the flight tests read each piece's fate from them.
            delivery.colliders.push_back(object.GetComponent<engine::Collider2D>());
        }
        delivery.amount = count;
        return delivery;
    }
    // A handle gives null once its object is destroyed, so this counts the pieces neither landed
    // nor culled. Each comparison adds 0 or 1.
    int Alive(const CornField::Delivery& delivery) {
        int alive = 0;
        for (const auto& collider : delivery.colliders) alive += collider.get() != nullptr;
        return alive;
    }

    CornField* field = nullptr;
    CornHarvester* harvester = nullptr;
};

// Matches the machine level 1 set in OpenRipeField. The 20 is the corn seed each piece is worth.
const FieldUpgradeData kMachine1{4, 1, 0, 20, "machine_01"};

TEST_F(HarvestTest, ThreePiecesOfTwentyBookSixtyAtOnceAndLeaveThreeFramesApart) {
    // The centre row yields three pieces at Rank1, and the machine makes each worth 20, so one
    // harvest books 3 x 20 = 60.
    OpenRipeField({{2, 0, 0, 3, ""}, kMachine1});
    std::vector<std::pair<int, std::size_t>> runs;
    // Subscribed before the harvest so that no run is missed. In each report, first is the corn
    // seed the run counted and second holds the pieces it spat out.
    harvester->FinishHarvested()
        .Subscribe([&](const CornHarvester::Finished& run) { runs.push_back({run.first, run.second.size()}); })
        .AddTo(*field);
    const engine::Vector3 at = Centre(3).transform().position();
    const int before = Data().CornSeed();
    Harvest(3);
    // No frame has been stepped yet, so the whole amount is booked by the harvest itself and not
    // by the pieces as they arrive.
    EXPECT_EQ(Data().CornSeed(), before + 60);
    EXPECT_EQ(Reloaded().cornSeed, before + 60);  // saved with the harvest
    EXPECT_EQ(Reloaded().TotalAddCornSeed, 60);

    struct Case {
        int frames;  // after the harvest
        float dx, dz;
    };
    // The first case steps nothing and the other two step three frames each, so the checks fall 0,
    // 3 and 6 frames after the harvest. The child count is then 0 / 3 + 1 = 1, 2 and 3, and the
    // newest piece is child frames / 3. This works because the earlier pieces are still resting
    // and have not left the parent.
    for (auto [frames, dx, dz] : {Case{0, -0.6f, -1.f}, {3, 0.f, 0.f}, {6, 0.6f, 1.f}}) {
        if (frames > 0) rt.StepFrames(3);
        ASSERT_EQ(Flying().childCount(), frames / 3 + 1) << frames;
        const engine::Vector3 piece = Flying().GetChild(frames / 3).position();
        EXPECT_NEAR(piece.x, at.x + dx, 1e-4) << frames;
        EXPECT_NEAR(piece.y, at.y, 1e-4) << frames;
        EXPECT_NEAR(piece.z, at.z + dz, 1e-4) << frames;
    }
    // Replanted at once, growing again.
    const SeedlingData replanted = Reloaded().SeedlingDataList[0].Seedlings[3];
    // The replanting time comes from the running clock, hence the tolerance of 0.2 s.
    EXPECT_NEAR((replanted.FirstTime - UtcNow()).TotalSeconds(), 0.0, 0.2);
    EXPECT_GE(replanted.Period, CornField::minPeriod);
    EXPECT_EQ(Centre(3).Stage(), SeedlingStage::Stage0);

    // The last piece left six frames after the harvest and needs 0.9 s, so one more second brings
    // all three to the machine.
    rt.StepSeconds(1.f);  // 0.5 s rest and 0.4 s flight
    EXPECT_EQ(Flying().childCount(), 0);
    EXPECT_EQ(harvester->Count(), 60);
    rt.StepFrames(30);
    // A run per frame in which pieces arrived, each spitting one piece per corn seed.
    EXPECT_EQ(runs, (std::vector<std::pair<int, std::size_t>>{{20, 20}, {20, 20}, {20, 20}}));
}

TEST_F(HarvestTest, WithoutMatchingRowsAHarvestYieldsOnePieceOfTwenty) {
    // The capture has to exist before the field opens, since the error is logged during opening.
    engine::LogCapture log;
    // This row is neither a centre row (2) nor a machine row (4), so both the yield and the corn
    // per piece fall back to defaults: 1 x 20.
    OpenRipeField({{1, 0, 500, 1, ""}});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no machine model for machine level 1"));
    const int before = Data().CornSeed();
    Harvest(0);
    EXPECT_EQ(Data().CornSeed(), before + 20);
}

TEST_F(HarvestTest, ASeedlingKeepsTheYieldOfItsPlantedRankAndItsReplacementTakesTheLinesRank) {
    // The line stands at Rank3 while its seedlings were planted at Rank1. Had the line's rank
    // decided the yield, the harvest would book 3 x 20 = 60 instead of 20.
    OpenRipeField({{2, 0, 0, 1, ""}, {2, 1, 0, 2, ""}, {2, 2, 0, 3, ""}, kMachine1}, CornFieldRank::Rank3,
                  CornFieldRank::Rank1);
    const int before = Data().CornSeed();
    Harvest(0);
    EXPECT_EQ(Data().CornSeed(), before + 20);  // planted at Rank1: one piece
    EXPECT_EQ(Reloaded().SeedlingDataList[0].Seedlings[0].Level, CornFieldRank::Rank3);
}

TEST_F(HarvestTest, PastTwoHundredLoosePiecesAboutOneInFiveIsSpawnedButTheRunStillCountsAll) {
    OpenRipeField({kMachine1});
    // Bare objects under the spawn parent are enough to count as loose pieces; 250 lies between
    // the two limits of 200 and 300.
    for (int i = 0; i < 250; ++i) engine::GameObject::Create("Piece", &Loose());
    int reported = 0;
    harvester->FinishHarvested().Subscribe([&](const CornHarvester::Finished& run) { reported += run.first; }).AddTo(*field);
    constexpr int kRuns = 40;
    int spawned = 0;
    for (int i = 0; i < kRuns; ++i) {
        harvester->AddCount(20);
        // A run of 20 spits for about 20 frames, so 22 let it finish before its pieces are counted
        // and removed. Going back to 250 each time keeps every run between the limits.
        rt.StepFrames(22);
        spawned += Loose().childCount() - 250;
        while (Loose().childCount() > 250) engine::Object::DestroyImmediate(&Loose().GetChild(250).gameObject());
    }
    const double spawnedPerRun = static_cast<double>(spawned) / kRuns;
    // One in five of 20 is 4. Averaging over 40 runs evens out the differences between single
    // runs.
    EXPECT_NEAR(spawnedPerRun, 4.0, 1.5);
    EXPECT_EQ(reported, 20 * kRuns);

    // 250 + 60 = 310 pieces, past the upper limit.
    for (int i = 0; i < 60; ++i) engine::GameObject::Create("Piece", &Loose());
    const int full = Loose().childCount();
    ASSERT_GT(full, 300);
    harvester->AddCount(20);
    rt.StepFrames(22);
    EXPECT_EQ(Loose().childCount(), full);  // past three hundred nothing is spawned
}

TEST_F(HarvestTest, AThrownPieceGoesDownAndSidewaysByAtMostThreeTenthsAndWellUnderTwoUnitsAStep) {
    OpenRipeField({kMachine1});
    for (int i = 0; i < 30; ++i) {
        // A count of one makes a run of a single piece, so after two frames the last child is the
        // piece just thrown.
        harvester->AddCount(1);
        rt.StepFrames(2);
        auto* body = Loose().GetChild(Loose().childCount() - 1).gameObject().GetComponent<engine::Rigidbody2D>();
        const engine::Vector2 v = body->velocity();
        EXPECT_LT(v.y, 0.f) << i;
        EXPECT_LE(std::abs(v.x / v.y), 0.3f + 0.05f) << i;  // gravity has had a step to add to y
        // Speed times the fixed step is the distance covered in one physics step.
        EXPECT_LT(v.magnitude() * engine::Time::fixedDeltaTime(), 2.f) << i;
    }
}

TEST_F(HarvestTest, TwoHundredFiftyPiecesFlyAHundredAndVanishTheRestByThreeQuartersOfASecond) {
    OpenRipeField({kMachine1});
    const CornField::Delivery delivery = LoosePieces(250);
    field->Collect(delivery);
    int flying = 0;
    // A piece's collider is switched off when it takes off, so a disabled collider marks a flier.
    // No frame has passed since Collect, so every handle still points at a piece.
    for (const auto& collider : delivery.colliders) flying += !collider.get()->enabled();
    EXPECT_EQ(flying, 3);  // the first three take off at once
    auto grounded = [&] {  // culled pieces never take off
        int count = 0;
        for (const auto& collider : delivery.colliders)
            if (auto* c = collider.get(); c && c->enabled()) ++count;
        return count;
    };
    const float collected = engine::Time::time();
    // Steps of 5 ms time the culls finely; the tolerance of 0.011 s below is about two of them.
    rt.StepFrame(0.005f);
    EXPECT_EQ(Alive(delivery), 249);  // the first culled piece goes at once
    float lastCull = 0.f;
    // Runs until each piece has either taken off or been culled. The limit of 2 s ends the loop if
    // one never does.
    while (grounded() > 0 && engine::Time::time() - collected < 2.f) {
        rt.StepFrame(0.005f);
        lastCull = engine::Time::time() - collected;
    }
    EXPECT_NEAR(lastCull, 0.75f, 0.011f);
    EXPECT_NEAR(Alive(delivery), 100 - 69, 3);  // the fliers that started by about 0.46 s have landed
    rt.StepSeconds(0.25f, 0.005f);
    EXPECT_EQ(Alive(delivery), 0);
    // The amount shown is the delivery's full 250, though only 100 pieces flew.
    EXPECT_EQ(field->additionView.get()->LatestCount(), 250);
}

TEST_F(HarvestTest, OfFortyPiecesAllFlyAndPieceThirtyNineStartsAfterAQuarterSecondAndATenth) {
    OpenRipeField({kMachine1});
    // Forty is below the hundred that may fly, so none is culled and the handles at 38 and 39 stay
    // valid for the checks.
    const CornField::Delivery delivery = LoosePieces(40);
    field->Collect(delivery);
    rt.StepSeconds(0.25f, 0.005f);
    EXPECT_TRUE(delivery.colliders[39].get()->enabled());
    EXPECT_FALSE(delivery.colliders[38].get()->enabled());
    // Piece 39 has to leave between 0.25 s and 0.265 s, while piece 38 is already in the air at
    // 0.25 s.
    rt.StepSeconds(0.015f, 0.005f);
    EXPECT_FALSE(delivery.colliders[39].get()->enabled());
}

}  // namespace
}  // namespace popshop
