// One poll of the progress observer with a full mission check over the whole shipped
// "MissionData" worksheet, per iteration: the shop level flips between 17 and 18 each time, so
// the poll pushes every stream and the full check rebuilds the open normal rows and tests them
// and the day's three missions. One frame of 0.2 s on an otherwise empty test runtime carries
// exactly one poll. The goal is 0.1 ms.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "core/GameDataManager.h"
#include "core/SpreadsheetDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestRuntime.h"
#include "shop/GameDataObserver.h"

namespace {

void BM_ObserverPollWithAFullMissionCheck(benchmark::State& state) {
    using namespace popshop;
    bench::BenchFolder folder("popshop-mission-observer-bench");
    {
        engine::TestRuntime runtime;
        auto& root = engine::GameObject::Create("DontDestroyObject");
        root.AddComponent<SpreadsheetDataManager>();
        auto& observer = root.AddComponent<GameDataObserver>();
        GameData& data = GameDataManager::GameData();
        data.ViewedShopLevel = 18;
        data.lastDailyMissionSetTime = engine::DateTime(runtime.clock().UtcNowTicks(), engine::DateTimeKind::Utc).ToBinary();
        data.MyRecipes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 21};
        data.AchievedMission = {1, 2, 6, 7, 11, 12};
        data.dailyMissionIdArray = {101, 103, 113};
        for (int flavour = 1; flavour <= 12; ++flavour) data.AddSalesCount(flavour, 7, ProductRarity::Yellow);
        runtime.StepFrame(0.01f);  // the observer starts and loads the worksheet
        long polls = 0;
        observer.HeartObserver().Subscribe([&polls](int) { ++polls; }).AddTo(observer);
        if (observer.MissionList().size() < 100) state.SkipWithError("the shipped mission worksheet did not load");
        for (auto _ : state) {
            data.ViewedShopLevel = data.ViewedShopLevel == 18 ? 17 : 18;
            runtime.StepFrame(GameDataObserver::DefaultCheckInterval);
            benchmark::DoNotOptimize(observer.updateMissionAchieved.Value());
        }
        state.counters["polls per iteration"] = static_cast<double>(polls) / static_cast<double>(state.iterations());
        state.counters["open rows"] = static_cast<double>(observer.LatestMissionList().size());
    }
}
BENCHMARK(BM_ObserverPollWithAFullMissionCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
