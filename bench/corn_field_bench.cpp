// One headless frame of the corn field at its busiest, per iteration: the field scene as the
// game builds it with three lines of seven seedlings, 300 loose corn bodies piled under the
// machine (its cap: nothing more is spawned; dropped one a frame and come to rest, as a pile
// grows in play) and 100 collected pieces flying to the counter
// (their flight made endless so that every measured frame carries all of them), with the bars,
// counters and buttons on the canvas, at 540 x 960 on the recording backend. The goal is well
// under 2 ms.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "field/CornField.h"
#include "field/templates/FieldTemplates.h"

namespace {

using popshop::bench::kFrame;
constexpr int kLoose = 300, kFlying = 100;

void BM_CornFieldFrameAtTheCap(benchmark::State& state) {
    using namespace popshop;
    {
        bench::BenchGame game("popshop-corn-field-bench");
        auto& runtime = game.runtime;
        GameData& data = GameDataManager::GameData();
        data.FinishedFlags = data.FinishedFlags | TutorialFlag::CornField;
        data.ViewedShopLevel = 1;
        data.PlantLineDataList = {{PlantLineType::Top, CornFieldRank::Rank3},
                                  {PlantLineType::Center, CornFieldRank::Rank3},
                                  {PlantLineType::Bottom, CornFieldRank::Rank3}};
        data.MachineLevel = 10;
        engine::SceneManager::LoadScene(ToString(GameScenes::CornField));
        runtime.StepFrames(3, kFrame);

        auto* field = engine::Object::FindObjectOfType<CornField>();
        auto* harvester = field->cornHarvester.get();
        auto& pile = *harvester->harvestedSpawnTransform.get();
        const auto* piece = engine::Resources::LoadTemplate(field::LooseCornPrefab);
        // Dropped one a frame across the floor, as the machine's spills spread over time.
        CornField::Delivery delivery{kFlying, {}};
        for (int i = 0; i < kLoose + kFlying; ++i) {
            const engine::Vector3 at{engine::Random::Range(-3.4f, 3.4f), pile.position().y, 0.f};
            auto& loose = engine::Object::Instantiate(*piece, at, engine::Quaternion::identity(), &pile);
            if (i >= kLoose) delivery.colliders.push_back(loose.GetComponent<engine::Collider2D>());
            runtime.StepFrame(kFrame);
        }
        runtime.StepFrames(600, kFrame);  // the pile settles
        field->animationDuration = 3600.f;  // the pieces fly for the whole measurement
        field->Collect(delivery);
        runtime.StepFrames(60, kFrame);  // every flier has taken off

        for (auto _ : state) runtime.StepFrame(kFrame);
        state.counters["looseBodies"] = pile.childCount() - kFlying;
        state.counters["flying"] = kFlying;
        state.counters["seedlings"] = 21;
        int awake = 0;  // the pile at rest costs next to nothing
        for (int i = 0; i < pile.childCount(); ++i)
            if (auto* body = pile.GetChild(i).gameObject().GetComponent<engine::Rigidbody2D>(); body && body->IsAwake()) ++awake;
        state.counters["awakeBodies"] = awake;
    }
}
BENCHMARK(BM_CornFieldFrameAtTheCap)->Unit(benchmark::kMicrosecond);

}  // namespace
