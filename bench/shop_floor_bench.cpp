// One headless frame of the shop floor with 20 customers and their looks, per iteration: the
// game registered as it launches (the persistent root with the shop floor, a stocked shelf), a
// scene with the decorated stall and a figure for each of 20 walking customers (their walk
// slowed so every measured frame carries all of them), on the recording backend at 540 x 960.
// The goal is 0.3 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "BenchRecord.h"
#include "core/GameDataManager.h"
#include "core/LocalCacheManager.h"
#include "core/TobrinStorageManager.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "engine/core/TestRuntime.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "market/CustomerFigure.h"
#include "market/Market.h"
#include "market/MarketView.h"
#include "market/scenes/StallScene.h"
#include "app/GameRegistration.h"
#include "shell/scenes/ShellScenes.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kCustomers = 20;

void BuildFloorScene(engine::Scene&) {
    popshop::market::BuildFloorCamera(nullptr, 1.f, 9.6f);
    auto& floor = engine::GameObject::Create("Stall");
    popshop::market::BuildStreetBackdrop(floor.transform());
    popshop::market::BuildStall(floor.transform());
}

void BM_ShopFloorFrameWithTwentyCustomers(benchmark::State& state) {
    using namespace popshop;
    bench::BenchRecord record("popshop-shop-floor-bench");
    engine::Random::InitState(5);
    {
        engine::TestRuntime runtime;
        engine::render::NullRenderBackend backend(540, 960);
        engine::RenderSystem renderer(backend);
        engine::ui::UiSystem ui;
        engine::StartupHooks::Clear();
        RegisterGame();
        engine::StartupHooks::RunAll();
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
    engine::Screen::Reset();
    engine::StartupHooks::Clear();
    LocalCacheManager::Clear();
}
BENCHMARK(BM_ShopFloorFrameWithTwentyCustomers)->Unit(benchmark::kMicrosecond);

}  // namespace
