// One run of the shop's sale tick over every row of the shipped worksheet, per iteration: the
// shopping screen loaded as the game builds it (all listed rows), in the hourly sale, so each
// tick writes the countdown and gives every row its sale price again (name, price, picture,
// buttons). The goal is 0.5 ms.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "engine/base/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "shop/ShopHeaderTabView.h"
#include "shop/ShopListView.h"

namespace {

void BM_ShopSaleTickOverAllRows(benchmark::State& state) {
    using namespace popshop;
    {
        // the default sale hour
        bench::BenchGame game("popshop-shop-sale-bench", engine::DateTime(2027, 1, 5, 12, 10, 0).Ticks());
        auto& runtime = game.runtime;
        GameData& data = GameDataManager::GameData();
        data.FinishedFlags = data.FinishedFlags | TutorialFlag::FirstPlay | TutorialFlag::Shopping;
        data.coin = 500;
        engine::SceneManager::LoadScene("shopping");
        runtime.StepFrames(3);
        auto* tab = engine::GameObject::Find("MaterialTab")->GetComponent<ShopHeaderTabView>();
        const auto rows = engine::Object::FindObjectOfType<ShopListView>()->ItemViews().size();

        for (auto _ : state) tab->Tick();
        state.counters["rows"] = static_cast<double>(rows);
    }
}
BENCHMARK(BM_ShopSaleTickOverAllRows)->Unit(benchmark::kMicrosecond);

}  // namespace
