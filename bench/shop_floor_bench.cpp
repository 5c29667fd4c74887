// One headless frame of the shop floor with 20 customers and their looks, per iteration: the
// game registered as it launches (the persistent root with the shop floor, a stocked shelf), a
// scene with the decorated stall and a figure for each of 20 walking customers (their walk
// slowed so every measured frame carries all of them), on the recording backend at 540 x 960.
// The goal is 0.3 ms.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "market/CustomerFigure.h"
#include "market/Market.h"
#include "market/MarketView.h"
#include "market/scenes/StallScene.h"
#include "shell/scenes/ShellScenes.h"

namespace {

using popshop::bench::kFrame;
constexpr int kCustomers = 20;

void BuildFloorScene(engine::Scene&) {
    popshop::market::BuildFloorCamera(nullptr, 1.f, 9.6f);
    auto& floor = engine::GameObject::Create("Stall");
    popshop::market::BuildStreetBackdrop(floor.transform());
    popshop::market::BuildStall(floor.transform());
}

void BM_ShopFloorFrameWithTwentyCustomers(benchmark::State& state) {
    using namespace popshop;
    {
        bench::BenchGame game("popshop-shop-floor-bench");
        auto& runtime = game.runtime;
        GameData& data = GameDataManager::GameData();
        data.FinishedFlags = data.FinishedFlags | TutorialFlag::FirstPlay;
        data.ShopStock.assign(20, ProductStockData{1, ProductRarity::Normal, 1});
        engine::SceneManager::RegisterScene("Bench/ShopFloor", BuildFloorScene);
        engine::SceneManager::LoadScene("Bench/ShopFloor");
        runtime.StepFrames(3, kFrame);
        engine::Object::FindObjectOfType<MarketView>()->SetAllItem();

        Market& market = Market::Instance();
        auto& floor = engine::GameObject::Find("Stall")->transform();
        for (int i = 0; i < kCustomers; ++i) {
            CustomerController& customer = market.SpawnCustomer();
            customer.walkSideSpeed = 0.001f;  // still walking when the measurement ends
            customer.Setup({}, {-5.f + 0.5f * static_cast<float>(i), -1.6f - 0.07f * static_cast<float>(i)});
            customer.ChangeCustomerState(CustomerState::Walk);
            customer.CustomerPrefab = engine::Resources::LoadTemplate(i % 7 == 6 ? "Customers/Special01" : "Customers/Normal01");
            CustomerFigure::Generate(floor, customer);
        }
        runtime.StepFrames(30, kFrame);

        for (auto _ : state) runtime.StepFrame(kFrame);
        state.counters["customers"] = static_cast<double>(floor.GetComponentsInChildren<CustomerFigure>().size());
    }
}
BENCHMARK(BM_ShopFloorFrameWithTwentyCustomers)->Unit(benchmark::kMicrosecond);

}  // namespace
